#include "camera.h"
// placeholder body: replaced by the camera implementation
float camera_minDist = 10;
float camera_maxDist = 1100;
namespace { mat44_t trf, view, proj; vec3_t coi; }
void camera_init() {}
void camera_setAspectRatio(float, float, float) {}
void camera_update(float) {}
void camera_setCOI(const vec3_t& c) { coi = c; }
void camera_forceCOI(const vec3_t& c) { coi = c; }
void camera_setPan(float) {}
void camera_forcePan(float) {}
void camera_setPos(const vec3_t&) {}
void camera_alignTo(vec3_t, float, float) {}
float camera_dist() { return 8; }
vec3_t camera_pos() { return vec3_t(); }
vec3_t camera_coi() { return coi; }
float camera_orbit() { return 0; }
float camera_elevation() { return 0; }
void camera_getCameraTransform(mat44_t& m) { m = trf; }
void camera_getProjTransform(mat44_t& m) { m = proj; }
void camera_getViewTransform(mat44_t& m) { m = view; }
vec3_t camera_viewX() { return vec3_t(); }
vec3_t camera_viewY() { return vec3_t(); }
vec3_t camera_viewZ() { return vec3_t(); }
vec3_t camera_viewP() { return vec3_t(); }
vec3_t camera_camX() { return vec3_t(); }
vec3_t camera_camY() { return vec3_t(); }
vec3_t camera_camZ() { return vec3_t(); }
vec3_t camera_screenToWorld(vec3_t) { return vec3_t(); }
