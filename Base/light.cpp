#include "light.h"
// placeholder body: replaced by the light implementation
namespace { mat44_t view, proj; vec3_t pos(0, 0, 50), coi; }
void light_init() {}
void light_setProjectionSize(float, float, float) {}
void light_setPos(const vec3_t& p) { pos = p; }
void light_setCOI(const vec3_t& c) { coi = c; }
vec3_t light_pos() { return pos; }
vec3_t light_dir() { return vec3_t(0, 0, -1); }
void light_update(float) {}
void light_getViewTransform(mat44_t& m) { m = view; }
void light_getProjTransform(mat44_t& m) { m = proj; }
