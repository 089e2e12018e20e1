// The player's truck: four wheels on hinge-2 suspension, rear-wheel drive,
// servo steering on the front wheels, and the loader crane on a turntable.
#pragma once

#include "crane.h"
#include "grapple.h"
#include "vehicleobj.h"

class CylObj;

class TruckObj : public VehicleObj {
  public:
    TruckObj(const char* nm, dWorldID world, dSpaceID parentSpace, const dReal* pos, int prongType);
    ~TruckObj() override;

    void draw(const rendercontext_t& rc) override;
    void drawShadow(const rendercontext_t& rc) override;
    void drawEdge(const rendercontext_t& rc) override;
    // Per-frame drive model: pedal and wheel settings into joint motor targets.
    void update(float dt) override;
    vec3_t poi() override;
    void setActivated(bool a) override;
    bool isActivated() override;
    bool isWheelGeometry(dGeomID geomid, float* vel) override;

    vec3_t wheelPos(int nr);
    // Angular speed of wheel nr's body (>= 0).
    float wheelVelocity(int nr);
    // Slower than 0.2 m/s along the truck's axis.
    bool isStationary();

    Crane* crane;
    bool activated;
    float accelerator;
    float brake;
    float steer;
    bool reversegear;
    float stationarytime;
    dSpaceID space;
    dGeomID chassis_geom;
    CylObj* wheels[4];
    dJointID joint[4];
    dJointID craneHinge;

    static TruckObj* lastCreatedInstance;
};
