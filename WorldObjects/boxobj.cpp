#include "boxobj.h"

#include "collide.h"
#include "jjassert.h"

// The geometry transform is deprecated in ODE but is what shifts a box off its body origin.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

BoxObj::BoxObj(const char* nm, geomdesc_t* description, dWorldID world, dSpaceID parentSpace, const dReal* pos,
               const dReal* size, float density, const dReal* geomxlat)
    : DynamicWorldObj(nm, description, world), geom(nullptr), subgeom(nullptr) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    dMass m;
    dMassSetZero(&m);
    dMassSetBox(&m, density, size[0], size[1], size[2]);
    dBodySetMass(body, &m);
    if (geomxlat[0] == 0 && geomxlat[1] == 0 && geomxlat[2] == 0) {
        geom = dCreateBox(parentSpace, size[0], size[1], size[2]);
    } else {
        // The box sits off the body origin while the mass stays centred on it.
        geom = dCreateGeomTransform(parentSpace);
        dGeomTransformSetInfo(geom, 1);
        subgeom = dCreateBox(nullptr, size[0], size[1], size[2]);
        dGeomSetData(subgeom, this);
        dGeomSetPosition(subgeom, geomxlat[0], geomxlat[1], geomxlat[2]);
        dGeomTransformSetGeom(geom, subgeom);
    }
    dGeomSetBody(geom, body);
    collide_setup(geom, this, CAT_BODY, COLL_BODY);
}

BoxObj::~BoxObj() {
    JJ_ASSERT(geom);
    if (subgeom) {
        dGeomDestroy(subgeom);
        dGeomTransformSetGeom(geom, nullptr);
    }
    dGeomDestroy(geom);
}
