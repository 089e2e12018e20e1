#include "quad.h"
// placeholder body: replaced by the quad implementation
void quad_init() {}
void quad_exit() {}
void quad_draw(const char*, const rendercontext_t&, vec3_t, vec3_t, vec3_t) {}
