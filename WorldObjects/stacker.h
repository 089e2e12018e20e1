// A stackable container: four walls under a roof plate with a locating knob
// that fits just inside the walls of the container stacked on top.
#pragma once

#include "dynamicworldobj.h"

class Stacker : public DynamicWorldObj {
  public:
    Stacker(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~Stacker() override;
    dGeomID geoms[10];
};
