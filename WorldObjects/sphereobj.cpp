/*
 * A ball gets one body, a uniform sphere mass and one sphere geom in the parent space, owned by
 * this object.
 */
#include "sphereobj.h"

#include "collide.h"
#include "jjassert.h"

SphereObj::SphereObj(const char* n, geomdesc_t* description, dWorldID world, dSpaceID parentSpace, const dReal* pos,
                     float radius)
    : DynamicWorldObj(n, description, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    dMass m;
    dMassSetZero(&m);
    // Density is 1.0, so radius 0.5 gives a mass of about 0.52.
    dMassSetSphere(&m, 1.0, radius);
    dBodySetMass(body, &m);
    geom = dCreateSphere(parentSpace, radius);
    dGeomSetBody(geom, body);
    collide_setup(geom, this, CAT_BODY, COLL_BODY);
}

SphereObj::~SphereObj() {
    JJ_ASSERT(geom);
    dGeomDestroy(geom);
}
