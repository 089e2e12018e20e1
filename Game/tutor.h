// Tutorial overlay shown the first time level 0 is played.
#pragma once

#include "rendercontext.h"

void tutor_init(int w, int h);
bool tutor_draw(float dt, const rendercontext_t& rc, bool gamepadActive);
int tutor_stage();

// Textures of the quads issued by the last tutor_draw, in drawing order;
// returns their number (for tests and diagnostics).
int tutor_lastQuads(const char** tags, int max);
