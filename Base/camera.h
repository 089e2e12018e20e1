// The one camera: orbits a smoothed centre of interest; driven by
// "cameraControl" messages and by the controller every frame.
#pragma once

#include "vmath.h"

extern float camera_minDist;
extern float camera_maxDist;

void camera_init();
void camera_setAspectRatio(float aspect, float zNear, float zFar);
void camera_update(float dt);
void camera_setCOI(const vec3_t& c);
void camera_forceCOI(const vec3_t& c);
void camera_setPan(float p);
void camera_forcePan(float p);
void camera_setPos(const vec3_t& p);
void camera_alignTo(vec3_t d, float margin, float dt);
float camera_dist();
vec3_t camera_pos();
vec3_t camera_coi();
float camera_orbit();
float camera_elevation();
void camera_getCameraTransform(mat44_t& m);
void camera_getProjTransform(mat44_t& m);
void camera_getViewTransform(mat44_t& m);
vec3_t camera_viewX();
vec3_t camera_viewY();
vec3_t camera_viewZ();
vec3_t camera_viewP();
vec3_t camera_camX();
vec3_t camera_camY();
vec3_t camera_camZ();
vec3_t camera_screenToWorld(vec3_t spos);
