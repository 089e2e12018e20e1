// Textured quads: the square -1..1 mapped by a 2x2 matrix (rotx, roty rows)
// and a translation, in normalised device coordinates of the viewport.
#pragma once

#include "rendercontext.h"
#include "vmath.h"

void quad_init();
void quad_exit();
void quad_draw(const char* tag, const rendercontext_t& rc, vec3_t xlat, vec3_t rotx, vec3_t roty);
