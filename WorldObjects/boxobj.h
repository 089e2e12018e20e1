// A box of any size with a caller-chosen model; optionally shifted from the body origin.
#pragma once

#include "dynamicworldobj.h"

class BoxObj : public DynamicWorldObj {
  public:
    BoxObj(const char* nm, geomdesc_t* description, dWorldID world, dSpaceID parentSpace, const dReal* pos,
           const dReal* size, float density, const dReal* geomxlat);
    ~BoxObj() override;
    dGeomID geom;
    dGeomID subgeom;
};
