/*
 * Builds the tomb seal as one light body: a slab, four rims below it, two blocks above it and a
 * capsule handle across them.
 */
#include "tombseal.h"

#include "models.h"
#include "propgeom.h"

namespace {
const PropBox kBoxes[7] = {
    {1.8, 1.8, 0.1, 0, 0, 0},
    {0.1, 2, 0.2, -0.95, 0, -0.05},
    {0.1, 2, 0.2, 0.95, 0, -0.05},
    {2, 0.1, 0.2, 0, -0.95, -0.05},
    {2, 0.1, 0.2, 0, 0.95, -0.05},
    {0.07, 0.18, 0.2, -0.324, 0, 0.15},
    {0.07, 0.18, 0.2, 0.324, 0, 0.15},
};
}

TombSeal::TombSeal(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_tombseal, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    prop_setBoxMass(body, 0.1, 1.8, 1.8, 0.1);
    for (int i = 0; i < 7; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kBoxes[i], CAT_BODY, COLL_BODY);
    // The capsule, radius 0.1 and length 0.87, sits 0.25 above the slab centre and is turned a
    // quarter turn about Y.
    geoms[7] = prop_attach(dCreateCapsule(parentSpace, 0.1, 0.87), body, this, 0, 0, 0.25, CAT_BODY, COLL_BODY,
                           PROP_AXIS_Y, 1.5707964);
}

TombSeal::~TombSeal() { prop_destroyGeoms(geoms, 8); }
