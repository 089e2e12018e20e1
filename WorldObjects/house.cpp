/*
 * Builds the five house parts, each as its own body with a box mass and boxes from a table.
 * HouseBack and HouseFront turn their first box 45 degrees about X. HouseRoof builds its geoms
 * directly and changes its mass through setGrip. Each destructor frees exactly as many geoms as
 * its constructor made.
 */
#include "house.h"

#include "models.h"
#include "propgeom.h"

namespace {
// The first entry is the stack itself; the constructor's mass uses only its 0.2 x 0.2 x 1.35 size.
const PropBox kChimney[5] = {
    {0.2, 0.2, 1.35, 0, 0, 0.075},
    {0.2, 0.3, 0.05, 0, 0, 0.875},
    {0.15, 0.2, 0.3, -0.175, 0, -0.45},
    {0.2, 0.05, 0.2, 0, 0.125, 0.8},
    {0.2, 0.05, 0.2, 0, -0.125, 0.8},
};
// A 0.707 square turned 45 degrees has a diagonal of about 1.0, matching the 1-wide wall plate.
// With its centre at 0.3, its top corner reaches about 0.8.
const PropBox kBack[7] = {
    {0.05, 0.707, 0.707, 0, 0, 0.3}, // gable plate, on its corner
    {0.125, 0.1, 0.06, -0.0875, 0, 0.7},
    {0.05, 1, 0.5, 0, 0, 0.05},
    {0.05, 0.4, 0.3, 0, 0.3, -0.35},
    {0.05, 0.4, 0.3, 0, -0.3, -0.35},
    {0.1, 0.05, 0.3, -0.075, -0.425, -0.35},
    {0.1, 0.05, 0.3, -0.075, 0.425, -0.35},
};
// Entry 0 has the same shape as in kBack, turned the same way, so both gables present the same
// profile.
const PropBox kFront[8] = {
    {0.05, 0.707, 0.707, 0, 0, 0.3}, // gable plate, on its corner
    {0.3, 0.1, 0.06, 0, 0, 0.7},
    {0.05, 1, 0.5, 0, 0, 0.15},
    {0.05, 0.1, 0.5, 0, -0.45, -0.25},
    {0.05, 0.7, 0.5, 0, 0.15, -0.25},
    {0.1, 0.05, 0.3, 0.075, -0.425, -0.35},
    {0.1, 0.05, 0.3, 0.075, 0.425, -0.35},
    {0.15, 0.7, 0.05, -0.1, 0.15, -0.375},
};
// The two long boxes are 1.24 long, the same as the roof planes, so the wall spans the roof's full
// length.
const PropBox kWall[6] = {
    {1.24, 0.05, 0.3, 0, 0, -0.25},
    {1.24, 0.05, 0.15, 0, 0, 0.275},
    {0.29, 0.05, 0.3, 0.475, 0, 0.05},
    {0.29, 0.05, 0.3, -0.475, 0, 0.05},
    {0.05, 0.35, 0.2, 0.425, 0, -0.2},
    {0.05, 0.34, 0.2, -0.425, 0, -0.2},
};
const PropBox kRoofPlanes[2] = {
    {1.24, 0.85, 0.025, 0, 0.3, 0},
    {1.24, 0.85, 0.025, 0, -0.3, 0},
};
} // namespace

Chimney::Chimney(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_chimney, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    prop_setBoxMass(body, 0.12, 0.2, 0.2, 1.35);
    for (int i = 0; i < 5; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kChimney[i], CAT_BODY, COLL_BODY);
}

Chimney::~Chimney() { prop_destroyGeoms(geoms, 5); }

HouseBack::HouseBack(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_houseback, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    prop_setBoxMass(body, 0.12, 0.05, 1, 1);
    // Only index 0 gets the 0.7853982 angle. The others still pass the X axis, but an angle of 0
    // leaves them unturned.
    for (int i = 0; i < 7; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kBack[i], CAT_BODY, COLL_BODY, PROP_AXIS_X,
                               i == 0 ? 0.7853982 : 0);
}

HouseBack::~HouseBack() { prop_destroyGeoms(geoms, 7); }

HouseFront::HouseFront(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_housefront, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    prop_setBoxMass(body, 0.12, 0.05, 1, 1);
    for (int i = 0; i < 8; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kFront[i], CAT_BODY, COLL_BODY, PROP_AXIS_X,
                               i == 0 ? 0.7853982 : 0);
}

HouseFront::~HouseFront() { prop_destroyGeoms(geoms, 8); }

HouseWall::HouseWall(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_housewall, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    // Mass is a solid 1.25 x 0.05 x 0.8 box, ignoring the wall's openings.
    prop_setBoxMass(body, 0.12, 1.25, 0.05, 0.8);
    for (int i = 0; i < 6; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kWall[i], CAT_BODY, COLL_BODY);
}

HouseWall::~HouseWall() { prop_destroyGeoms(geoms, 6); }

HouseRoof::HouseRoof(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_houseroof, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    prop_setBoxMass(body, 0.12, 1.25, 0.3, 0.3);
    // The two planes tilt in opposite directions, -45 and +45 degrees about X. Their offsets of y
    // = +0.3 and -0.3 make them meet along the ridge.
    geoms[0] = prop_addBox(parentSpace, body, this, kRoofPlanes[0], CAT_BODY, COLL_BODY, PROP_AXIS_X, -0.7853982);
    geoms[1] = prop_addBox(parentSpace, body, this, kRoofPlanes[1], CAT_BODY, COLL_BODY, PROP_AXIS_X, 0.7853982);
    // A capsule's axis is local Z; turning pi/2 about Y lays it along X. Its 1.09 length plus two
    // 0.075 caps gives 1.24, the roof's length.
    geoms[2] = prop_attach(dCreateCapsule(parentSpace, 0.075, 1.09), body, this, 0, 0, 0.37, CAT_BODY, COLL_BODY,
                           PROP_AXIS_Y, 1.5707964);
}

HouseRoof::~HouseRoof() { prop_destroyGeoms(geoms, 3); }

// Gripped halves the density from 0.12 to 0.06. Release restores 0.12, the same as at
// construction.
void HouseRoof::setGrip(bool gripped) { prop_setBoxMass(body, gripped ? 0.06 : 0.12, 1.25, 0.3, 0.3); }
