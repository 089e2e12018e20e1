// A sliding shutter plate with a handle bar along its top.
#pragma once

#include "dynamicworldobj.h"

class Shutter : public DynamicWorldObj {
  public:
    Shutter(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~Shutter() override;
    dGeomID geoms[2];
};
