// The tool at the crane's tip: a ring body with two or four hinged prongs.
// Objects are held by the prongs' contacts; the grapple only decides which
// object counts as held.
#pragma once

#include "dynamicworldobj.h"

class GrappleProng : public DynamicWorldObj {
  public:
    GrappleProng(const char* n, geomdesc_t* description, dWorldID world, dSpaceID parentSpace, const dReal* pos,
                 float angle, int prongType);
    ~GrappleProng() override;

    // Copies the body pose and forgets this frame's contact.
    void update(float dt) override;

    dGeomID geoms[3];
    // Last object touched during this frame's physics steps; written by the contact handler.
    const DynamicWorldObj* collidedObject;
};

class Grapple : public DynamicWorldObj {
  public:
    Grapple(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos, int prongType);
    ~Grapple() override;

    void draw(const rendercontext_t& rc) override;
    void drawShadow(const rendercontext_t& rc) override;
    void drawEdge(const rendercontext_t& rc) override;
    // Grip detection, then the prongs' and the ring's transforms.
    void update(float dt) override;

    // The lever: positive opens the prongs, negative closes them (rad/s).
    void setMotor(float setting);
    void setMotorLock(bool locked, int index);
    void setActivated(bool a);

    bool activated;
    DynamicWorldObj* grappledObject;
    dSpaceID grappleSpace;
    dGeomID geom;
    GrappleProng* prongs[4];
    dJointID prongHinges[4];
    float minAngle;
    float maxAngle;
};
