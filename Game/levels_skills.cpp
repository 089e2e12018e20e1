// The basic-skills levels: the driving test (parallel parking between marker
// poles) and the crane certification (a ball through a basketball hoop).
#include <cstring>

#include "markerpole.h"
#include "models.h"
#include "sphereobj.h"
#include "truckobj.h"
#include "wld.h"
#include "wldlevel.h"

namespace {

const dReal ORIGIN[3] = {0, 0, 0};

bool named(const DynamicWorldObj* o, const char* name) { return o && o->name && std::strcmp(o->name, name) == 0; }

// Level 0, parkinglot.
vec3_t buildParkinglot(float& camO, float& camE, float& camD) {
    wld_setTerrain(new StaticWorldObj("terrain", &dsc_parkinglot, nullptr, wld_space(), ORIGIN));
    // Eight slots 0.79 apart (summed in single precision); the two in the bay stay empty.
    float x = -2.8f;
    // The slots fall at -2.8, -2.01, -1.22, -0.43, 0.36, 1.15, 1.94 and 2.73. Only 0.36 and 1.15
    // land in [0.2, 1.7], so six poles are placed.
    for (int i = 0; i < 8; ++i, x += 0.79f) {
        if (x >= 0.2f && x <= 1.7f)
            continue;
        const dReal pos[3] = {x, -0.85, 0.35};
        wld_addObject(new MarkerPole("pole", wld_world(), wld_space(), pos));
    }
    camO = 0.4f;
    camE = 0.4f;
    camD = 4.0f;
    return vec3_t(0, 0, 1);
}

// Any pole tipped so that its up vector's z drops below 0.4 loses. Winning needs all four wheels
// within x 0.078..1.422 and y -1.73..-0.82, which is the gap between the poles at -0.43 and 1.94,
// on the far side of the pole line at y = -0.85.
void checkParkinglot(bool& win, bool& lose) {
    for (int i = 0; i < wld_objectCount(); ++i) {
        const DynamicWorldObj* o = wld_object(i);
        if (named(o, "pole") && (double)o->up().z < 0.4)
            lose = true;
    }
    TruckObj* truck = wld_truck();
    if (!truck)
        return;
    for (int w = 0; w < 4; ++w) {
        const vec3_t p = truck->wheelPos(w);
        const double px = p.x, py = p.y;
        // The first wheel outside the box returns without a win; a missing truck also gives no
        // win.
        if (!(px >= 0.078 && px <= 1.422 && py >= -1.73 && py <= -0.82))
            return;
    }
    win = true;
}

// Level 1, court.
vec3_t buildCourt(float& camO, float& camE, float& camD) {
    wld_setTerrain(new StaticWorldObj("terrain", &dsc_court, nullptr, wld_space(), ORIGIN));
    wld_setScenery(new WorldObj("scenery", &dsc_courtscenery));
    const dReal pos[3] = {-3.5, 0, 0.6};
    wld_addObject(new SphereObj("soccerball", &dsc_soccerball, wld_world(), wld_space(), pos, 0.11f));
    camO = -0.524f;
    camE = 0.101f;
    camD = 2.72f;
    return vec3_t(-3, -1, 0.5);
}

// Wins when the ball's centre lies in the small box x 2.28..2.42, y ±0.07, z 1.3..1.45. Loses when
// its centre is at or below 0.11, the radius it was built with. The two ranges cannot both hold,
// so one frame never sets both.
void checkCourt(bool& win, bool& lose) {
    for (int i = 0; i < wld_objectCount(); ++i) {
        const DynamicWorldObj* o = wld_object(i);
        if (!named(o, "soccerball"))
            continue;
        const vec3_t p = o->pos();
        const double x = p.x, y = p.y, z = p.z;
        if (x > 2.28 && x < 2.42 && y > -0.07 && y < 0.07 && z > 1.3 && z < 1.45)
            win = true;
        if (z <= 0.11)
            lose = true;
    }
}

} // namespace

JJ_LEVEL(0, buildParkinglot, checkParkinglot);
JJ_LEVEL(1, buildCourt, checkCourt);
