/*
 * Builds a girder as one body of four stacked boxes. The flange spans z -0.05..0, the lugs 0..0.08
 * and the top bar 0.08..0.16, so each layer meets the next.
 */
#include "girder.h"

#include "models.h"
#include "propgeom.h"

namespace {
const PropBox kBoxes[4] = {
    {1.98, 0.08, 0.08, 0, 0, 0.12},
    {1.98, 0.2, 0.05, 0, 0, -0.025},
    {0.7, 0.08, 0.08, -0.5, 0, 0.04},
    {0.7, 0.08, 0.08, 0.5, 0, 0.04},
};
}

Girder::Girder(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_girder, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    // Mass is a 1.98 x 0.2 x 0.2 box at density 0.2.
    prop_setBoxMass(body, 0.2, 1.98, 0.2, 0.2);
    for (int i = 0; i < 4; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kBoxes[i], CAT_BODY, COLL_BODY);
}

Girder::~Girder() { prop_destroyGeoms(geoms, 4); }
