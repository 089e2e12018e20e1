/*
 * Builds a wall piece as one body of six boxes in the body category. The 0.1-wide foot spans z
 * -0.8..-0.6 and hangs 0.2 below the footing plate at -0.6..-0.5.
 */
#include "prisonwall.h"

#include "models.h"
#include "propgeom.h"

namespace {
const PropBox kBoxes[6] = {
    {0.1, 0.98, 1.2, 0, 0, 0},       // wall
    {0.1, 0.8, 0.2, 0, 0, -0.7},     // foot
    {0.7, 0.8, 0.1, 0, 0, -0.55},    // footing plate
    {0.1, 0.98, 0.1, 0, 0, 0.75},    // top rail
    {0.1, 0.29, 0.1, 0, -0.35, 0.65}, // lifting lugs
    {0.1, 0.29, 0.1, 0, 0.35, 0.65},
};
}

PrisonWall::PrisonWall(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_prisonwall, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    // Mass counts only the wall panel.
    prop_setBoxMass(body, 0.2, 0.1, 0.98, 1.2);
    for (int i = 0; i < 6; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kBoxes[i], CAT_BODY, COLL_BODY);
}

PrisonWall::~PrisonWall() { prop_destroyGeoms(geoms, 6); }
