#include "hud.h"
// placeholder body: replaced by the HUD implementation
bool hud_invertedLevers = false;
bool hud_steerEnabled = true;
bool hud_accelEnabled = true;
bool hud_cyclicEnabled = false;
bool hud_pauseEnabled = true;
void hud_init() {}
void hud_reset() {}
void hud_load_resources() {}
void hud_draw(const rendercontext_t&) {}
void hud_drawHelp(const rendercontext_t&) {}
void hud_drawPanel(const rendercontext_t&) {}
void hud_drawAccel(const rendercontext_t&) {}
void hud_drawSteer(const rendercontext_t&) {}
void hud_drawCyclic(const rendercontext_t&) {}
void hud_drawGameEnd(const rendercontext_t&, bool) {}
void hud_drawHelpText(const rendercontext_t&, const char*) {}
void hud_drawPause(const rendercontext_t&) {}
float hud_leverValue(int) { return 0; }
const char* hud_leverTag(int) { return ""; }
bool hud_leverEnabled(int) { return true; }
float hud_steerValue() { return 0; }
float hud_accelValue() { return 0; }
