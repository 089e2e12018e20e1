/*
 * Builds a square frame as one body of four bars. The uprights sit at x = -0.425 and x = +0.425
 * with inner faces at 0.4. The 0.79 crossbars end at 0.395, just inside them.
 */
#include "frame.h"

#include "models.h"
#include "propgeom.h"

namespace {
const PropBox kBoxes[4] = {
    {0.79, 0.1, 0.05, 0, 0, -0.425},
    {0.79, 0.1, 0.05, 0, 0, 0.425},
    {0.05, 0.1, 0.9, -0.425, 0, 0},
    {0.05, 0.1, 0.9, 0.425, 0, 0},
};
}

Frame::Frame(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_frame, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    // Mass is the solid 0.9 x 0.1 x 0.9 envelope at density 0.1.
    prop_setBoxMass(body, 0.1, 0.9, 0.1, 0.9);
    for (int i = 0; i < 4; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kBoxes[i], CAT_BODY, COLL_BODY);
}

Frame::~Frame() { prop_destroyGeoms(geoms, 4); }
