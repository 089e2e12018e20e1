// Abstract base of the vehicles the player drives.
#pragma once

#include <cmath>

#include "dynamicworldobj.h"
#include "nfy.h"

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

// Reads the "setting" of a pedal, wheel or lever message. A missing or non-finite
// setting makes the message void (false); others are held to the control's travel
// -1..1, since far larger motor targets blow the joints apart.
inline bool vehicle_setting(const char* msg, float* setting) {
    const float s = nfy_flt(msg, "setting");
    if (s == NFY_MISSING_FLT || !std::isfinite(s))
        return false;
    *setting = s < -1 ? -1 : s > 1 ? 1 : s;
    return true;
}
