/*
 * Builds a crate as one body with three boxes: end caps centred at z = -0.175 and z = +0.175, and
 * a taller core between them, all in the body category.
 */
#include "crate.h"

#include "propgeom.h"

namespace {
const PropBox kBoxes[3] = {
    {0.34, 0.34, 0.1, 0, 0, -0.175},
    {0.34, 0.34, 0.1, 0, 0, 0.175},
    {0.26, 0.26, 0.35, 0, 0, 0},
};
}

Crate::Crate(const char* n, geomdesc_t* description, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, description, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    // Mass takes the core's 0.26 x 0.26 x 0.35 size; the wider caps add nothing.
    prop_setBoxMass(body, 1.0, 0.26, 0.26, 0.35);
    for (int i = 0; i < 3; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kBoxes[i], CAT_BODY, COLL_BODY);
}

Crate::~Crate() { prop_destroyGeoms(geoms, 3); }
