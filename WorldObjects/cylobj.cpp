/*
 * Builds one cylinder geom on a body whose mass is a unit-density sphere of the same radius. The
 * destructor frees only the geom.
 */
#include "cylobj.h"

#include "collide.h"

CylObj::CylObj(const char* n, geomdesc_t* description, dWorldID world, dSpaceID parentSpace, const dReal* pos,
               float radius, float length)
    : DynamicWorldObj(n, description, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    dQuaternion q;
    // An ODE cylinder runs along its local Z; turning -pi/2 about X maps (0,0,1) to (0,1,0).
    dQFromAxisAndAngle(q, 1, 0, 0, -1.5707964f);
    dBodySetQuaternion(body, q);
    dMass m;
    dMassSetZero(&m);
    // Length plays no part in the mass.
    dMassSetSphere(&m, 1.0, radius);
    dBodySetMass(body, &m);
    geom = dCreateCylinder(parentSpace, radius, length);
    dGeomSetBody(geom, body);
    collide_setup(geom, this, CAT_BODY, COLL_BODY);
}

CylObj::~CylObj() { dGeomDestroy(geom); }
