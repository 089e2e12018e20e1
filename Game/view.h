// Input mapping: screen rectangles, pointer capture, keys and game pad,
// all turned into bus messages.
#pragma once

// A rectangle in backing pixels from view_setup; hitTest counts its far edges as inside.
struct rect_t {
    int x, y, w, h;
};

// A pointer id with its last position; view.cpp uses id -1 to mark a free slot.
struct touch_t {
    int pointerId;
    float x, y;
};

// The order matters: it indexes view_enabled and the rectangles, and hitTest tries views in this
// order so earlier ones win overlaps. LEVER0..LEVER4 must stay consecutive because code loops over
// them and derives lever numbers by subtraction.
enum {
    VIEW_MENU = 0,
    VIEW_MENUBUTTONS,
    VIEW_SCREEN,
    VIEW_PAUSE,
    VIEW_STEER,
    VIEW_LEVER0,
    VIEW_LEVER1,
    VIEW_LEVER2,
    VIEW_LEVER3,
    VIEW_LEVER4,
    VIEW_CYCLIC,
    VIEW_ACCEL,
    VIEW_WORLD,
    VIEW_MENUTEXT,
    VIEW_SETTINGS,
    VIEW_LEVERS,
    VIEW_HELP,
    VIEWCOUNT
};

extern bool view_enabled[VIEWCOUNT];
extern bool view_gamepadActive;
// True while L1 or R1 is held on the pad.
extern bool view_cameraMode;

void view_init();
void view_setup(int backingWidth, int backingHeight);
rect_t view_rect(int nr);
void view_touchDown(int pointerCount, int pointerIdx, const int* pointerIds, const float* pointerX,
                    const float* pointerY);
void view_touchUp(int pointerCount, int pointerIdx, const int* pointerIds, const float* pointerX,
                  const float* pointerY);
void view_touchCancel(int pointerCount, int pointerIdx, const int* pointerIds, const float* pointerX,
                      const float* pointerY);
void view_touchMove(int pointerCount, int pointerIdx, const int* pointerIds, const float* pointerX,
                    const float* pointerY);
void view_setKeyStatus(const char* key, bool down);
void view_setControllerAxisValue(const char* axisName, float value);
void view_setControllerButtonValue(const char* butName, bool value);
void view_update(float dt);

// Current control values (for tests and the HUD demo).
float view_steerValue();
float view_accelValue();
