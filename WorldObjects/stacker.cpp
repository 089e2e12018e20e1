/*
 * Builds a stacker as one body with ten box geoms: a four-bar knob with a cap, a roof plate and
 * four walls.
 */
#include "stacker.h"

#include "models.h"
#include "propgeom.h"

namespace {
const PropBox kBoxes[10] = {
    // knob: four bars turned on edge, and its cap
    {0.1, 0.0707, 0.0707, 0, 0.05, 0.25},
    {0.1, 0.0707, 0.0707, 0, -0.05, 0.25},
    {0.0707, 0.1, 0.0707, 0.05, 0, 0.25},
    {0.0707, 0.1, 0.0707, -0.05, 0, 0.25},
    {0.1, 0.1, 0.05, 0, 0, 0.275},
    // roof plate and walls
    {0.3414, 0.3414, 0.05, 0, 0, 0.225},
    {0.035, 0.27, 0.4, -0.118, 0, 0},
    {0.035, 0.27, 0.4, 0.118, 0, 0},
    {0.27, 0.035, 0.4, 0, -0.118, 0},
    {0.27, 0.035, 0.4, 0, 0.118, 0},
};
// Axes for the knob bars: X for the two bars offset along Y, and Y for the two offset along X.
const dReal* const kAxes[4] = {PROP_AXIS_X, PROP_AXIS_X, PROP_AXIS_Y, PROP_AXIS_Y};
} // namespace

Stacker::Stacker(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_stacker, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    prop_setBoxMass(body, 9.0, 0.1, 0.1, 0.05);
    for (int i = 0; i < 10; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kBoxes[i], CAT_BODY, COLL_BODY, i < 4 ? kAxes[i] : nullptr,
                               0.7853982);
}

Stacker::~Stacker() { prop_destroyGeoms(geoms, 10); }
