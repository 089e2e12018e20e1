// The temple's pillar and the cornice that rests on it.
#pragma once

#include "dynamicworldobj.h"

// Light while the grapple carries it, so the crane can stand it up.
class TemplePillar : public DynamicWorldObj {
  public:
    TemplePillar(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~TemplePillar() override;
    void setGrip(bool gripped) override;
    dGeomID geoms[7];
};

class TempleCornice : public DynamicWorldObj {
  public:
    TempleCornice(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~TempleCornice() override;
    dGeomID geoms[5];
};
