// A square frame of four bars standing in the XZ plane.
#pragma once

#include "dynamicworldobj.h"

class Frame : public DynamicWorldObj {
  public:
    Frame(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~Frame() override;
    dGeomID geoms[4];
};
