#include "view.h"
// placeholder body: replaced by the input mapping
bool view_enabled[VIEWCOUNT];
bool view_gamepadActive = false;
bool view_cameraMode = false;
namespace { rect_t rects[VIEWCOUNT]; }
void view_init() { for (bool& e : view_enabled) e = false; view_enabled[VIEW_MENU] = view_enabled[VIEW_MENUBUTTONS] = true; }
void view_setup(int w, int h) { for (rect_t& r : rects) r = rect_t{0, 0, w, h}; }
rect_t view_rect(int nr) { return rects[nr]; }
void view_touchDown(int, int, const int*, const float*, const float*) {}
void view_touchUp(int, int, const int*, const float*, const float*) {}
void view_touchCancel(int, int, const int*, const float*, const float*) {}
void view_touchMove(int, int, const int*, const float*, const float*) {}
void view_setKeyStatus(const char*, bool) {}
void view_setControllerAxisValue(const char*, float) {}
void view_setControllerButtonValue(const char*, bool) {}
void view_update(float) {}
float view_steerValue() { return 0; }
float view_accelValue() { return 0; }
