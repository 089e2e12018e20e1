/*
 * Gives a WorldObj one ODE rigid body in the given world, with the body's user data pointing back
 * at the object; update copies the body's pose each frame, and the velocity getters convert ODE's
 * dReal to float.
 */
#include "dynamicworldobj.h"

#include "jjassert.h"

DynamicWorldObj::DynamicWorldObj(const char* n, geomdesc_t* description, dWorldID world)
    : WorldObj(n, description) {
    body = dBodyCreate(world);
    // Lets code holding only the body reach the object through dBodyGetData.
    dBodySetData(body, this);
}

DynamicWorldObj::~DynamicWorldObj() {
    JJ_ASSERT(body);
    dBodyDestroy(body);
    body = nullptr;
}

void DynamicWorldObj::update(float) { setTransformFromODE(dBodyGetRotation(body), dBodyGetPosition(body)); }
void DynamicWorldObj::highFrequencyUpdate(float) {}
void DynamicWorldObj::setGrip(bool) {}
vec3_t DynamicWorldObj::poi() { return pos(); }

vec3_t DynamicWorldObj::lvel() const {
    const dReal* v = dBodyGetLinearVel(body);
    return vec3_t((float)v[0], (float)v[1], (float)v[2]);
}

vec3_t DynamicWorldObj::avel() const {
    const dReal* v = dBodyGetAngularVel(body);
    return vec3_t((float)v[0], (float)v[1], (float)v[2]);
}
