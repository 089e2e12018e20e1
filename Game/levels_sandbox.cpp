// The sandbox (level -1): a yard with a ramp and a platform and props to play
// with. It has no goal: its test never ends the game.
#include "crate.h"
#include "markerpole.h"
#include "models.h"
#include "packcrate.h"
#include "sphereobj.h"
#include "stacker.h"
#include "wldlevel.h"

namespace {

vec3_t buildSandbox(float& camO, float& camE, float& camD) {
    const dReal origin[3] = {0, 0, 0};
    wld_setTerrain(new StaticWorldObj("terrain", &dsc_sandbox, nullptr, wld_space(), origin));
    dWorldID w = wld_world();
    dSpaceID s = wld_space();

    // crates: two side by side and one on top
    const dReal crates[3][3] = {{-3, 3, 0.225}, {-2.62, 3, 0.225}, {-2.81, 3, 0.676}};
    for (const dReal* p : crates)
        wld_addObject(new Crate("crate", &dsc_crate, w, s, p));
    // pack crates beside the start, and one up on the platform
    const dReal packs[3][3] = {{-4.5, -0.3, 0.2}, {-4.5, 0.3, 0.2}, {9.5, -3, 0.8}};
    for (const dReal* p : packs)
        wld_addObject(new PackCrate("packcrate", w, s, p));
    // a ball in the sand
    dReal ball[3] = {3.5, 4, 0.11};
    wld_addObject(new SphereObj("soccerball", &dsc_soccerball, w, s, ball, 0.11f));
    // a gate of two marker poles ahead of the truck
    const dReal poles[2][3] = {{3, -1.0, 0.35}, {3, 1.0, 0.35}};
    for (const dReal* p : poles)
        wld_addObject(new MarkerPole("pole", w, s, p));
    // stackers on the concrete pad, one already stacked
    const dReal stackers[3][3] = {{-6.8, -5.2, 0.2}, {-5.3, -5.2, 0.2}, {-6.8, -5.2, 0.65}};
    for (const dReal* p : stackers)
        wld_addObject(new Stacker("stacker", w, s, p));

    camO = 0.2f;
    camE = 0.3f;
    camD = 5.0f;
    return vec3_t(0, 0, 0.4f);
}

// Free play: nothing wins or loses.
void checkSandbox(bool&, bool&) {}

} // namespace

JJ_LEVEL(-1, buildSandbox, checkSandbox);
