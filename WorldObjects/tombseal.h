// The sandstone slab that seals the tomb: rims that locate it on the walls,
// and a handle bar on two blocks for the grapple.
#pragma once

#include "dynamicworldobj.h"

class TombSeal : public DynamicWorldObj {
  public:
    TombSeal(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~TombSeal() override;
    dGeomID geoms[8];
};
