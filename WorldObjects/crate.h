// A wooden crate: a core between two wider end caps. The caller picks the model.
#pragma once

#include "dynamicworldobj.h"

class Crate : public DynamicWorldObj {
  public:
    Crate(const char* n, geomdesc_t* description, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~Crate() override;
    dGeomID geoms[3];
};
