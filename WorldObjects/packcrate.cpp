/*
 * Builds a pack crate as one body: a 0.4 core in the pass-prong category and twelve edge bars in
 * the grip-only category. The destructor frees all thirteen geoms.
 */
#include "packcrate.h"

#include "models.h"
#include "propgeom.h"

namespace {
// With 0.1 bars centred at 0.15, each bar's outer face lies at 0.2, flush with the core's faces.
const dReal o = 0.15;
// The X bars run the full 0.4. The Y and Z bars are 0.19 long, ending at 0.095, so they stop short
// of the full-length bars at 0.1.
const PropBox kBoxes[13] = {
    {0.4, 0.4, 0.4, 0, 0, 0},
    {0.4, 0.1, 0.1, 0, -o, -o},
    {0.4, 0.1, 0.1, 0, -o, o},
    {0.4, 0.1, 0.1, 0, o, -o},
    {0.4, 0.1, 0.1, 0, o, o},
    {0.1, 0.19, 0.1, -o, 0, -o},
    {0.1, 0.19, 0.1, -o, 0, o},
    {0.1, 0.19, 0.1, o, 0, -o},
    {0.1, 0.19, 0.1, o, 0, o},
    {0.1, 0.1, 0.19, -o, -o, 0},
    {0.1, 0.1, 0.19, -o, o, 0},
    {0.1, 0.1, 0.19, o, -o, 0},
    {0.1, 0.1, 0.19, o, o, 0},
};
} // namespace

PackCrate::PackCrate(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_packcrate, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    prop_setBoxMass(body, 0.4, 0.4, 0.4, 0.4);
    geoms[0] = prop_addBox(parentSpace, body, this, kBoxes[0], CAT_PASSPRONG, COLL_PASSPRONG);
    for (int i = 1; i < 13; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kBoxes[i], CAT_GRIPONLY, COLL_GRIPONLY);
}

PackCrate::~PackCrate() { prop_destroyGeoms(geoms, 13); }
