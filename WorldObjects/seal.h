// The locked gate of the hangar: a door with bracket pairs, and the pins that
// stand through them. Each keeps its geoms in a space of its own.
#pragma once

#include "dynamicworldobj.h"

class SealPin : public DynamicWorldObj {
  public:
    SealPin(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~SealPin() override;
    dSpaceID space;
    dGeomID geoms[3];
};

class SealDoor : public DynamicWorldObj {
  public:
    SealDoor(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~SealDoor() override;
    dSpaceID space;
    dGeomID geoms[15];
};
