// The loader crane on the truck's turntable: turret, elevating beamA, bending
// beamB, telescoping beamC and optionally a grapple at the tip.
#pragma once

#include "worldobj.h"

class BoxObj;
class DynamicWorldObj;
class Grapple;

class Crane : public WorldObj {
  public:
    // worldSpace: the level's space (the grapple goes there); parentSpace: the truck's space (the beams).
    Crane(const char* n, dWorldID world, dSpaceID worldSpace, dSpaceID parentSpace, const dReal* pos, int prongType);
    ~Crane() override;

    void draw(const rendercontext_t& rc) override;
    void drawShadow(const rendercontext_t& rc) override;
    void drawEdge(const rendercontext_t& rc) override;
    virtual void update(float dt);

    // Applies one "cranecontrol" message.
    void craneControl(const char* msg);
    // Stop logic of joint index: 0 elevation hinge, 1 bend hinge, 2 extension slider.
    void setMotorLock(bool locked, int index);
    void setActivated(bool a);
    // Position of beamC: the camera follows the tip of the crane.
    vec3_t poi();
    DynamicWorldObj* grappledObject();

    bool activated;
    dBodyID turretBody;
    dJointID turretJoint;
    BoxObj* beams[3];
    dJointID beamJoints[3];
    dJointID beamMotors[3];
    Grapple* grapple;
    dJointID grappleJoint;
    float elevClick;
    float bendClick;

    static Crane* lastCreatedInstance;
};
