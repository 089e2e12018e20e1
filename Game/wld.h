// The physics world of the running level: creation, stepping, goal test,
// drawing and teardown.
#pragma once

#include "rendercontext.h"
#include "vmath.h"

extern int wld_level;
extern bool wld_created;
extern int wld_attachment;

void wld_create(int lvl);
void wld_destroy();
void wld_update(float dt, bool slow);
vec3_t wld_poi();
vec3_t wld_doi();
const char* wld_vehicleName();
void wld_draw(const rendercontext_t& rc);
void wld_drawShadow(const rendercontext_t& rc);
void wld_drawEdge(const rendercontext_t& rc);

// For the runner and tests: the objects of the level.
int wld_objectCount();
const char* wld_objectName(int i);
vec3_t wld_objectPos(int i);
vec3_t wld_objectUp(int i);
