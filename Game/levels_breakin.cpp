// The break-in levels: the sealed hangar gate (lockdown) and the sealed tomb
// (luxor). Both are opened with the grapple: pins pulled out of a door, a slab
// lifted off a tomb.
#include <cmath>
#include <cstring>

#include "boxobj.h"
#include "models.h"
#include "seal.h"
#include "tombseal.h"
#include "truckobj.h"
#include "wld.h"
#include "wldlevel.h"

namespace {

// Origin passed by pointer to the terrain object of both levels.
const dReal ORIGIN[3] = {0, 0, 0};

// A null object or a null name counts as no match, so callers can pass table slots without
// checking them first.
bool named(const DynamicWorldObj* o, const char* name) { return o && o->name && std::strcmp(o->name, name) == 0; }

// Level 2, lockdown.
vec3_t buildLockdown(float& camO, float& camE, float& camD) {
    wld_setTerrain(new StaticWorldObj("terrain", &dsc_lockdown, nullptr, wld_space(), ORIGIN));
    // The pins sit mirrored at y = ±0.6 about the door's centre line, all three at x = 3.0; the
    // pins are higher (0.43) than the door's centre (0.3).
    const dReal pinLeft[3] = {3.0, 0.6, 0.43}, pinRight[3] = {3.0, -0.6, 0.43}, door[3] = {3.0, 0, 0.3};
    wld_addObject(new SealPin("sealpin", wld_world(), wld_space(), pinLeft));
    wld_addObject(new SealPin("sealpin", wld_world(), wld_space(), pinRight));
    wld_addObject(new SealDoor("sealdoor", wld_world(), wld_space(), door));
    // Camera values go back to the caller through the out parameters, and the vector is returned
    // alongside them.
    camO = 2.77f;
    camE = 0.18f;
    camD = 5.5f;
    return vec3_t(-5, 0, -0.35f);
}

// Wins once the truck's x passes 5.0, which is beyond the door at x = 3.0; this check never sets
// lose. With no truck it decides nothing.
void checkLockdown(bool& win, bool&) {
    const TruckObj* truck = wld_truck();
    if (truck && (double)truck->pos().x > 5.0)
        win = true;
}

// Level 9, luxor.
vec3_t buildLuxor(float& camO, float& camE, float& camD) {
    wld_setTerrain(new StaticWorldObj("terrain", &dsc_luxor, nullptr, wld_space(), ORIGIN));
    wld_setScenery(new WorldObj("scenery", &dsc_luxorscenery));
    const dReal seal[3] = {2.0, -2.0, 0.6};
    wld_addObject(new TombSeal("tombseal", wld_world(), wld_space(), seal));
    const dReal size[3] = {1.0, 0.3, 0.15}, offset[3] = {0, 0, -0.025};
    const dReal pharaoh[3] = {2.0, -2.4, 0.4}, queen[3] = {3.0, 1.5, 0.5};
    wld_addObject(new BoxObj("coffin", &dsc_sarcof, wld_world(), wld_space(), pharaoh, size, 0.2f, offset));
    wld_addObject(new BoxObj("coffin", &dsc_sarcof, wld_world(), wld_space(), queen, size, 0.2f, offset));
    camO = 0.5f;
    camE = 0.2f;
    camD = 3.3f;
    return vec3_t(-6, 0, 0.4f);
}

void checkLuxor(bool& win, bool& lose) {
    const TruckObj* truck = wld_truck();
    if (truck && (double)truck->pos().z < -2.0)
        lose = true;
    for (int i = 0; i < wld_objectCount(); ++i) {
        const DynamicWorldObj* o = wld_object(i);
        // A null slot gets a zero position but fails both name tests, so it cannot block the win.
        const vec3_t p = o ? o->pos() : vec3_t();
        const double x = p.x, y = p.y, z = p.z;
        if (named(o, "coffin") && !(x >= 1.2 && x <= 2.8 && y >= -2.8 && y <= -1.2 && z <= 0.5))
            return;
        if (named(o, "tombseal") &&
            !(std::fabs(x - 2.0) <= 0.15 && std::fabs(y + 2.0) <= 0.15 && std::fabs(z - 0.557) <= 0.05))
            return;
    }
    win = true;
}

} // namespace

JJ_LEVEL(2, buildLockdown, checkLockdown);
JJ_LEVEL(9, buildLuxor, checkLuxor);
