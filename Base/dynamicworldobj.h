// An object with one rigid body.
#pragma once

#include "worldobj.h"

class DynamicWorldObj : public WorldObj {
  public:
    DynamicWorldObj(const char* n, geomdesc_t* description, dWorldID world);
    ~DynamicWorldObj() override;

    // Copies the body's pose into trf.
    virtual void update(float dt);
    virtual void highFrequencyUpdate(float dt);
    virtual void setGrip(bool gripped);
    virtual vec3_t poi();

    vec3_t lvel() const;
    vec3_t avel() const;

    dBodyID body;
};
