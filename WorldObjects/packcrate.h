// A pack crate: a core the prongs pass through, framed by twelve edge bars
// that only the prongs touch, so the grapple grips it by its edges.
#pragma once

#include "dynamicworldobj.h"

class PackCrate : public DynamicWorldObj {
  public:
    PackCrate(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~PackCrate() override;
    dGeomID geoms[13];
};
