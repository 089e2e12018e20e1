/*
 * Builds a bridge segment as one rigid body carrying twelve boxes from a fixed table. The
 * constructor places the body, gives it a box mass, then attaches each table entry at its
 * body-frame offset, choosing the collision category by index range. The destructor releases the
 * same twelve geoms.
 */
#include "bridgesegment.h"

#include "models.h"
#include "propgeom.h"

namespace {
// Order matters: the constructor gives indexes 0-8, 9-10 and 11 different categories, so an entry
// moved across those ranges changes how it collides.
const PropBox kBoxes[12] = {
    // grip pieces
    {0.93, 0.45, 0.05, -0.515, -0.275, 0},
    {0.93, 0.45, 0.05, 0.515, -0.275, 0},
    {0.93, 0.45, 0.05, 0.515, 0.275, 0},
    {0.93, 0.45, 0.05, -0.515, 0.275, 0},
    {0.58, 0.1, 0.05, 0.69, 0.075, 0},
    {0.58, 0.1, 0.05, -0.69, 0.075, 0},
    {0.1, 0.1, 0.05, 0, 0.45, 0},
    {0.1, 0.1, 0.05, 0, -0.45, 0},
    {0.3, 0.3, 0.05, 0, 0, 0},
    // end bars
    {0.08, 1, 0.1, 0.94, 0, -0.075},
    {0.08, 1, 0.1, -0.94, 0, -0.075},
    // deck
    {1.96, 1, 0.05, 0, 0, 0},
};
} // namespace

BridgeSegment::BridgeSegment(const char* nm, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(nm, &dsc_bridgesegment, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    // Mass is a 2 x 1 x 0.05 box at density 0.1, roughly the deck's envelope, not a sum of the
    // pieces.
    prop_setBoxMass(body, 0.1, 2, 1, 0.05);
    for (int i = 0; i < 9; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kBoxes[i], CAT_GRIPONLY, COLL_GRIPONLY);
    for (int i = 9; i < 11; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kBoxes[i], CAT_BODY, COLL_BODY);
    geoms[11] = prop_addBox(parentSpace, body, this, kBoxes[11], CAT_PASSPRONG, COLL_PASSPRONG);
}

BridgeSegment::~BridgeSegment() { prop_destroyGeoms(geoms, 12); }
