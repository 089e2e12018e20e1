/*
 * Builds a shutter body at the given position with two box geoms in the parent space, and destroys
 * them with the object.
 */
#include "shutter.h"

#include "models.h"
#include "propgeom.h"

namespace {
const PropBox kBoxes[2] = {
    {0.36, 0.05, 0.3, 0, 0, 0},
    {0.36, 0.05, 0.05, 0, 0, 0.275},
};
}

Shutter::Shutter(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_shutter, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    // Mass uses the plate's sizes only.
    prop_setBoxMass(body, 2.0, 0.36, 0.05, 0.3);
    for (int i = 0; i < 2; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kBoxes[i], CAT_BODY, COLL_BODY);
}

Shutter::~Shutter() { prop_destroyGeoms(geoms, 2); }
