/*
 * Builds a pole and its base plate on one body, both in the body category. The destructor frees
 * the two geoms.
 */
#include "markerpole.h"

#include "models.h"
#include "propgeom.h"

MarkerPole::MarkerPole(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_markerpole, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    // Density 9.0 is far above the 0.1-0.45 of the other props.
    prop_setBoxMass(body, 9.0, 0.1, 0.1, 0.6);
    poleGeom = prop_addBox(parentSpace, body, this, PropBox{0.1, 0.1, 0.6, 0, 0, 0}, CAT_BODY, COLL_BODY);
    // The pole ends at z = -0.3; the plate's half thickness of 0.025 puts its top exactly there.
    baseGeom = prop_addBox(parentSpace, body, this, PropBox{0.2, 0.2, 0.05, 0, 0, -0.325}, CAT_BODY, COLL_BODY);
}

MarkerPole::~MarkerPole() {
    dGeomDestroy(poleGeom);
    dGeomDestroy(baseGeom);
}
