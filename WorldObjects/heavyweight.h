// An iron weight with a lifting ring; light while the grapple holds it and
// heavier than at the start once it has been let go.
#pragma once

#include "dynamicworldobj.h"

class HeavyWeight : public DynamicWorldObj {
  public:
    HeavyWeight(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~HeavyWeight() override;
    void setGrip(bool gripped) override;
    dGeomID boxgeom;
    dGeomID cylgeom;
};
