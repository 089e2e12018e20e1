// A bridge segment: a deck that rests on ledges, two bars under its ends, and
// grip pieces on its top that only the prongs touch.
#pragma once

#include "dynamicworldobj.h"

class BridgeSegment : public DynamicWorldObj {
  public:
    BridgeSegment(const char* nm, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~BridgeSegment() override;
    dGeomID geoms[12];
};
