// A ball.
#pragma once

#include "dynamicworldobj.h"

class SphereObj : public DynamicWorldObj {
  public:
    // radius sets both the sphere geom and its mass, at density one.
    SphereObj(const char* n, geomdesc_t* description, dWorldID world, dSpaceID parentSpace, const dReal* pos,
              float radius);
    ~SphereObj() override;
    dGeomID geom;
};
