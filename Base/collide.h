// Collision category bits: what a geom is, and (as collide words) what it touches.
#pragma once

enum : unsigned long {
    CAT_TERRAIN = 0x0001,
    CAT_BODY = 0x0002,
    CAT_PASSPRONG = 0x0004, // rests on the ground, the prongs pass through
    CAT_GRIPONLY = 0x0008,  // only the prongs touch it
    CAT_VEHICLE = 0x0010,
    CAT_CRANE = 0x0020,
    CAT_PRONG = 0x0040,
    CAT_CONVEYER = 0x0080,
    CAT_SKID = 0x0100,
    CAT_TRACK = 0x0200,
    CAT_TYRE = 0x0400,
    CAT_HOOK = 0x0800,
    CAT_BLADE = 0x1000,
    CAT_GRAPPLEBODY = 0x400000,

    COLL_TERRAIN = 0x1F76,
    COLL_BODY = 0x41F72,
    COLL_PASSPRONG = 0x41F37,
    COLL_GRIPONLY = 0x0040,
    COLL_GRAPPLEBODY = 0x0013,
};

// Helper for the common geom set-up: user data, category and collide words.
#include <ode/ode.h>
inline void collide_setup(dGeomID g, void* owner, unsigned long cat, unsigned long coll) {
    dGeomSetData(g, owner);
    dGeomSetCategoryBits(g, cat);
    dGeomSetCollideBits(g, coll);
}
