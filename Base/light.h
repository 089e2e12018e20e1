// The one light: a camera-like position, centre of interest and orthographic
// projection that feed the lighting and the shadow map.
#pragma once

#include "vmath.h"

void light_init();
void light_setProjectionSize(float projsz, float near, float far);
void light_setPos(const vec3_t& p);
void light_setCOI(const vec3_t& c);
vec3_t light_pos();
vec3_t light_dir();
void light_update(float dt);
void light_getViewTransform(mat44_t& mat);
void light_getProjTransform(mat44_t& mat);
