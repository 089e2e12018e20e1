/*
 * Builds a cube body with a flat ring disc above it. setGrip swaps the mass density while the
 * grapple holds it.
 */
#include "heavyweight.h"

#include "models.h"
#include "propgeom.h"

HeavyWeight::HeavyWeight(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_heavyweight, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    prop_setBoxMass(body, 0.275, 0.8, 0.8, 0.8);
    boxgeom = prop_addBox(parentSpace, body, this, PropBox{0.8, 0.8, 0.8, 0, 0, 0}, CAT_BODY, COLL_BODY);
    // The disc's axis is ODE's default Z. Its centre is at 0.55, so it floats 0.125 above the
    // cube's top at 0.4, held there by the shared body.
    cylgeom = prop_attach(dCreateCylinder(parentSpace, 0.19, 0.05), body, this, 0, 0, 0.55, CAT_BODY, COLL_BODY);
}

HeavyWeight::~HeavyWeight() {
    dGeomDestroy(boxgeom);
    dGeomDestroy(cylgeom);
}

// On 0.512 volume, density 0.275 at the start gives 0.141. Gripped gives 0.051; released gives
// 0.230.
void HeavyWeight::setGrip(bool gripped) { prop_setBoxMass(body, gripped ? 0.1 : 0.45, 0.8, 0.8, 0.8); }
