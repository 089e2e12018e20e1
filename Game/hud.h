// Heads-up controls: levers, pedal, wheel, cyclic, dashboard, game-end card.
// Lever moves become "cranecontrol" messages.
#pragma once

#include "rendercontext.h"

extern bool hud_invertedLevers;
extern bool hud_steerEnabled;
extern bool hud_accelEnabled;
extern bool hud_cyclicEnabled;
extern bool hud_pauseEnabled;

void hud_init();
void hud_reset();
void hud_load_resources();
void hud_draw(const rendercontext_t& rc);
void hud_drawHelp(const rendercontext_t& rc);
void hud_drawPanel(const rendercontext_t& rc);
void hud_drawAccel(const rendercontext_t& rc);
void hud_drawSteer(const rendercontext_t& rc);
void hud_drawCyclic(const rendercontext_t& rc);
void hud_drawGameEnd(const rendercontext_t& rc, bool win);
void hud_drawHelpText(const rendercontext_t& rc, const char* name);
void hud_drawPause(const rendercontext_t& rc);
float hud_leverValue(int i);
const char* hud_leverTag(int i);
bool hud_leverEnabled(int i);
bool hud_leverUseGrip(int i);
float hud_steerValue();
float hud_accelValue();
// The cyclic stick as drawn (x right, y up).
vec3_t hud_cyclicValue();
