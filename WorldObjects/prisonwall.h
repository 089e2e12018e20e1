// A concrete wall piece on a T footing: it only stands with its foot in a groove.
#pragma once

#include "dynamicworldobj.h"

class PrisonWall : public DynamicWorldObj {
  public:
    PrisonWall(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~PrisonWall() override;
    dGeomID geoms[6];
};
