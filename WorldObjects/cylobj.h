// A cylinder whose axis lies along world Y (wheels); its mass is that of a sphere.
#pragma once

#include "dynamicworldobj.h"

class CylObj : public DynamicWorldObj {
  public:
    CylObj(const char* n, geomdesc_t* description, dWorldID world, dSpaceID parentSpace, const dReal* pos,
           float radius, float length);
    ~CylObj() override;
    dGeomID geom;
};
