// Abstract base of the vehicles the player drives.
#pragma once

#include "dynamicworldobj.h"

class VehicleObj : public DynamicWorldObj {
  public:
    VehicleObj(const char* n, geomdesc_t* description, dWorldID world) : DynamicWorldObj(n, description, world) {}
    ~VehicleObj() override {}

    vec3_t poi() override { return pos(); }
    virtual void setActivated(bool) {}
    virtual bool isActivated() = 0;
    // True when geomid belongs to a wheel body; then *vel is its angular speed.
    virtual bool isWheelGeometry(dGeomID geomid, float* vel) = 0;
};
