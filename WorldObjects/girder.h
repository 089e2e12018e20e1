// A steel girder: top bar, bottom flange and two lugs between them.
#pragma once

#include "dynamicworldobj.h"

class Girder : public DynamicWorldObj {
  public:
    Girder(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~Girder() override;
    dGeomID geoms[4];
};
