// Common construction of props: body position, box mass, then each geom
// (create, attach, offset, user data, category and collide words).
#pragma once

#include <ode/ode.h>

#include "collide.h"
#include "worldobj.h"

// A box of full edge lengths s at offset p in the body frame.
struct PropBox {
    dReal sx, sy, sz;
    dReal x, y, z;
};

inline void prop_setBoxMass(dBodyID body, dReal density, dReal lx, dReal ly, dReal lz) {
    dMass m;
    dMassSetZero(&m);
    dMassSetBox(&m, density, lx, ly, lz);
    dBodySetMass(body, &m);
}

// Attaches g to body at offset (x, y, z), turned by angle about axis when axis is given.
inline dGeomID prop_attach(dGeomID g, dBodyID body, WorldObj* owner, dReal x, dReal y, dReal z, unsigned long cat,
                           unsigned long coll, const dReal* axis = nullptr, dReal angle = 0) {
    dGeomSetBody(g, body);
    dGeomSetOffsetPosition(g, x, y, z);
    if (axis) {
        dQuaternion q;
        dQFromAxisAndAngle(q, axis[0], axis[1], axis[2], angle);
        dGeomSetOffsetQuaternion(g, q);
    }
    collide_setup(g, owner, cat, coll);
    return g;
}

inline dGeomID prop_addBox(dSpaceID space, dBodyID body, WorldObj* owner, const PropBox& b, unsigned long cat,
                           unsigned long coll, const dReal* axis = nullptr, dReal angle = 0) {
    return prop_attach(dCreateBox(space, b.sx, b.sy, b.sz), body, owner, b.x, b.y, b.z, cat, coll, axis, angle);
}

inline void prop_destroyGeoms(dGeomID* geoms, int n) {
    for (int i = 0; i < n; ++i)
        if (geoms[i]) {
            dGeomDestroy(geoms[i]);
            geoms[i] = nullptr;
        }
}

static const dReal PROP_AXIS_X[3] = {1, 0, 0};
static const dReal PROP_AXIS_Y[3] = {0, 1, 0};
static const dReal PROP_AXIS_Z[3] = {0, 0, 1};
