/*
 * Turns pointer, key and game pad input into bus messages. view_setup lays out one rectangle per
 * view from the backing size. A touch-down hit-tests the enabled views, captures the pointer in
 * that view's slot, and either acts at once (menus, tutorial, pause, settings) or leaves the work
 * to later moves. Touches on the world view are also kept in a separate list: one finger orbits
 * and elevates the camera, two fingers pinch to scale its distance. A touch-up frees the captured
 * slots and springs levers, the cyclic pad and the pedal back to rest. Keys and pad axes set rates
 * that view_update integrates each frame. "vehicleSwitch" messages choose the enabled controls and
 * zero the values, and any pad event switches to the pad layout.
 */
#include "view.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "nfy.h"

// Drives hit testing; rewritten by view_init, gamepadActivate and onVehicleSwitch.
bool view_enabled[VIEWCOUNT];
bool view_gamepadActive = false;
bool view_cameraMode = false;

namespace {
enum { MAX_CAMTOUCHES = 16, FREE_SLOT = -1 };

rect_t rects[VIEWCOUNT];

// The pointer each rectangle has captured; all free at start.
struct TouchSlots {
    // Indexed by view number; pointerId FREE_SLOT means nobody holds that view.
    touch_t t[VIEWCOUNT];
    TouchSlots() {
        for (touch_t& s : t)
            s = touch_t{FREE_SLOT, 0.0f, 0.0f};
    }
} slots;

touch_t camTouches[MAX_CAMTOUCHES];
int numCamTouches = 0;

// Steer, pedal and the cyclic axes are kept within -1..1 by clamp1 wherever they accumulate.
float valSteer = 0, valAccel = 0, valCyclicX = 0, valCyclicY = 0;
// Rates per second set by keys and the pad and integrated in view_update.
float valSteerSpeed = 0, valAccelDelta = 0, valOrbSpeed = 0, valElvSpeed = 0, valSclSpeed = 0;

// Filled from the last vehicleSwitch message; names missing from the pad tables produce no vehicle
// mapping.
char vehicleName[80];

float clamp1(float v) { return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v); }

bool is(const char* a, const char* b) { return strcmp(a, b) == 0; }

void postSteer() {
    char m[80];
    snprintf(m, sizeof(m), "steer setting=%f", valSteer);
    nfy_msg(m);
}

void postAccel() {
    char m[80];
    snprintf(m, sizeof(m), "accelcontrol setting=%f", valAccel);
    nfy_msg(m);
}

void postCyclic() {
    // The message's axes are the pad's turned a quarter turn; the HUD turns them back.
    char m[80];
    // For example, pad X=0.5, Y=0 is posted as x=0 y=-0.5.
    snprintf(m, sizeof(m), "cycliccontrol x=%f y=%f", valCyclicY, -valCyclicX);
    nfy_msg(m);
}

void postLeverSet(int lever, float setting) {
    char m[80];
    snprintf(m, sizeof(m), "leverSet leverNr=%d setting=%f", lever, setting);
    nfy_msg(m);
}

void postIndexed(const char* fmt, int index) {
    char m[80];
    snprintf(m, sizeof(m), fmt, index);
    nfy_msg(m);
}

void changeCyclicSetting(float dx, float dy) {
    valCyclicX = clamp1(valCyclicX + dx);
    valCyclicY = clamp1(valCyclicY + dy);
    postCyclic();
}

float applyDeadZone(float v) {
    const float a = fabsf(v);
    if (a < 0.24f)
        return 0.0f;
    // Rescales the rest of the range to 0..1; for example, 0.62 gives (0.62-0.24)/0.76 = 0.5, and
    // full deflection still gives 1.
    const float s = (a - 0.24f) / 0.76f;
    return v < 0 ? -s : s;
}

float normalizeStick(float v) {
    const float a = fabsf(v);
    if (a < 0.12f)
        return 0.0f;
    // A smaller dead zone with double gain, saturating from 0.62 on; for example, 0.37 gives
    // 2*(0.37-0.12) = 0.5.
    float s = 2.0f * (a - 0.12f);
    if (s > 1.0f)
        s = 1.0f;
    return v < 0 ? -s : s;
}

int hitTest(float x, float y) {
    // Coordinates are truncated and the edges count as inside, and views are tried in enum order,
    // so the lower-numbered enabled view wins any overlap. While VIEW_SCREEN is enabled, it covers
    // the whole screen and takes every touch the two menu views miss.
    const int ix = (int)x, iy = (int)y;
    for (int v = 0; v < VIEWCOUNT; ++v) {
        if (!view_enabled[v])
            continue;
        const rect_t& r = rects[v];
        if (ix >= r.x && iy >= r.y && ix <= r.x + r.w && iy <= r.y + r.h)
            return v;
    }
    return -1;
}

// One of five equal columns; the right edge itself belongs to the last one.
int column(const rect_t& r, float x) {
    // For example, with r.x=100 and r.w=500, x=350 gives 2.5, truncated to 2, and x=600 gives 5,
    // clamped to 4.
    int c = (int)((x - (float)r.x) * 5 / (float)r.w);
    return c > 4 ? 4 : c;
}

void addCamTouch(int id, float x, float y) {
    // A second down for an id already listed is refused with an error line; past 16 entries, new
    // touches are dropped silently.
    for (int j = 0; j < numCamTouches; ++j)
        if (camTouches[j].pointerId == id) {
            printf("ERR Failed to add camera touch for pointerId %d. numCamTouches = %d\n", id, numCamTouches);
            return;
        }
    if (numCamTouches >= MAX_CAMTOUCHES)
        return;
    camTouches[numCamTouches++] = touch_t{id, x, y};
}

void removeCamTouch(int id) {
    for (int j = 0; j < numCamTouches; ++j)
        if (camTouches[j].pointerId == id) {
            // The last entry fills the gap, so order is not kept and the first two entries that
            // camSpread measures can change after a release.
            camTouches[j] = camTouches[numCamTouches - 1];
            --numCamTouches;
            return;
        }
}

float camSpread() {
    // Measures only entries 0 and 1; a third finger moving leaves both unchanged, so distScale=1
    // is posted.
    const float dx = camTouches[0].x - camTouches[1].x, dy = camTouches[0].y - camTouches[1].y;
    return sqrtf(dx * dx + dy * dy);
}

void moveCamTouch(int id, float x, float y) {
    for (int j = 0; j < numCamTouches; ++j) {
        if (camTouches[j].pointerId != id)
            continue;
        char m[128];
        if (numCamTouches == 1) {
            const float dx = x - camTouches[j].x, dy = y - camTouches[j].y;
            camTouches[j].x = x;
            camTouches[j].y = y;
            const rect_t& w = rects[VIEW_WORLD];
            // Scaled by the world view's size; for example, dragging one full width to the left
            // gives orbitDelta 7, and one full height downward gives elevationDelta -3.
            snprintf(m, sizeof(m), "cameraControl elevationDelta=%f orbitDelta=%f", dy / (float)w.h * -3.0f,
                     dx / (float)w.w * -7.0f);
            nfy_msg(m);
        } else {
            const float fr = camSpread();
            camTouches[j].x = x;
            camTouches[j].y = y;
            const float to = camSpread();
            // Two fingers on one spot have no ratio: a zero would post inf or nan into the camera.
            if (fr > 0.0f && to > 0.0f) {
                // Spreading the fingers gives a ratio below 1; for example, a spread from 100 to
                // 200 posts 0.5.
                snprintf(m, sizeof(m), "cameraControl distScale=%f", fr / to);
                nfy_msg(m);
            }
        }
    }
}

void moveControl(int id, float x, float y) {
    int v = 0;
    // Only the first slot holding this id is moved per call.
    while (v < VIEWCOUNT && slots.t[v].pointerId != id)
        ++v;
    if (v == VIEWCOUNT)
        return;
    const float dx = x - slots.t[v].x, dy = y - slots.t[v].y;
    slots.t[v].x = x;
    slots.t[v].y = y;
    const rect_t& r = rects[v];
    char m[80];
    switch (v) {
    case VIEW_STEER: {
        // Normalised so that crossing the whole rectangle counts as 2.
        const float xdelta = 2 * dx / (float)r.w, ydelta = 2 * dy / (float)r.h;
        float delta;
        // Tangential motion around the wheel centre: clockwise is positive.
        if (fabsf(ydelta) > fabsf(xdelta))
            delta = x < (float)(r.x + r.w / 2) ? ydelta : -ydelta;
        else
            delta = y > (float)(r.y + r.h / 2) ? xdelta : -xdelta;
        // The wheel accumulates and is clamped at the ends; the result is posted on every move.
        valSteer = clamp1(valSteer + delta);
        postSteer();
        break;
    }
    case VIEW_LEVER0:
    case VIEW_LEVER1:
    case VIEW_LEVER2:
    case VIEW_LEVER3:
    case VIEW_LEVER4:
        // A relative delta, not clamped here; the receiver accumulates it.
        snprintf(m, sizeof(m), "leverMoved leverNr=%d delta=%f", v - VIEW_LEVER0, 2 * dy / (float)r.h);
        nfy_msg(m);
        break;
    case VIEW_CYCLIC:
        changeCyclicSetting(2 * dx / (float)r.w, 2 * dy / (float)r.h);
        break;
    case VIEW_ACCEL:
        valAccel = clamp1(valAccel + 2 * dy / (float)r.h);
        postAccel();
        break;
    default:
        break;
    }
}

void gamepadActivate() {
    // Stays set until the next view_setup.
    view_gamepadActive = true;
    // The HUD then shows only what the pad drives.
    view_enabled[VIEW_STEER] = false;
    for (int v = VIEW_LEVER0; v <= VIEW_LEVER4; ++v)
        view_enabled[v] = false;
    view_enabled[VIEW_ACCEL] = false;
}

void onVehicleSwitch(const char* msg) {
    // Values below are zeroed even when the name matches no row, and in that case the enabled
    // flags stay as they were.
    nfy_str(msg, "vehicle", vehicleName, (int)sizeof(vehicleName));
    // steer, lever0, lever1, levers 2..4, cyclic, accel
    static const struct {
        const char* name;
        bool steer, l0, l1, l234, cyclic, accel;
    } rows[] = {
        {"truck", true, true, true, true, false, true},         {"dumpTruck", true, false, true, false, false, true},
        {"forkLift", true, true, true, false, false, true},     {"skidLoader", false, true, true, true, false, false},
        {"skyCrane", false, true, true, false, true, false},
    };
    for (const auto& row : rows) {
        if (!is(row.name, vehicleName))
            continue;
        view_enabled[VIEW_STEER] = row.steer;
        view_enabled[VIEW_LEVER0] = row.l0;
        view_enabled[VIEW_LEVER1] = row.l1;
        view_enabled[VIEW_LEVER2] = row.l234;
        view_enabled[VIEW_LEVER3] = row.l234;
        view_enabled[VIEW_LEVER4] = row.l234;
        view_enabled[VIEW_CYCLIC] = row.cyclic;
        view_enabled[VIEW_ACCEL] = row.accel;
        break;
    }
    valSteer = valAccel = valCyclicX = valCyclicY = 0;
}
} // namespace

void view_init() {
    nfy_obs_add("vehicleSwitch", onVehicleSwitch);
    // Only the two menu views start enabled.
    for (bool& e : view_enabled)
        e = false;
    view_enabled[VIEW_MENU] = true;
    view_enabled[VIEW_MENUBUTTONS] = true;
}

void view_setup(int backingWidth, int backingHeight) {
    const int W = backingWidth, H = backingHeight;
    // For example, W=1500 and H=900 give q=100 and t=500: the wheel is 200x200 at (650,50), the
    // five levers are 100x200 from x=1000, the pedal is 100x156 at (900,23), and the world view
    // spans y 200..900.
    const int q = W / 15, t = W / 3;
    const int menuW = (int)(0.4 * W);
    rects[VIEW_MENU] = rect_t{(int)(0.3 * W), H / 2, menuW, menuW / 2};
    rects[VIEW_MENUBUTTONS] = rect_t{t, 0, t, W / 20};
    rects[VIEW_SCREEN] = rect_t{0, 0, W, H};
    rects[VIEW_PAUSE] = rect_t{W - 56, H - 56, 56, 56};
    rects[VIEW_STEER] = rect_t{(int)(q * 6.5), (int)(2 * q * 0.25), 2 * q, 2 * q};
    for (int i = VIEW_LEVER0; i <= VIEW_LEVER4; ++i)
        rects[i] = rect_t{10 * q + (i - VIEW_LEVER0) * q, 0, q, 2 * q};
    rects[VIEW_CYCLIC] = rect_t{(3 * W) / 5, 0, 2 * q, 2 * q};
    rects[VIEW_ACCEL] = rect_t{9 * q, W / 64, q, (int)(q * 1.5625)};
    rects[VIEW_WORLD] = rect_t{0, 2 * q, W, H - 2 * q};
    rects[VIEW_MENUTEXT] = rect_t{(int)(0.3 * W), H / 2 - W / 10 - 16, menuW, W / 10};
    // The settings view shares the menu text rectangle.
    rects[VIEW_SETTINGS] = rects[VIEW_MENUTEXT];
    rects[VIEW_LEVERS] = rect_t{2 * t, 0, t, 2 * q};
    rects[VIEW_HELP] = rect_t{0, 0, t, 2 * q};
    // Resets the key and pad rates and the pad flag; the enabled flags are left as they are.
    valOrbSpeed = valElvSpeed = valSclSpeed = 0;
    view_gamepadActive = false;
}

rect_t view_rect(int nr) {
    // Prints the failing condition and aborts on an index outside 0..VIEWCOUNT-1.
    if (!(nr >= 0 && nr < VIEWCOUNT)) {
        printf("ERR ASSERT FAILED at %s(%d): %s / nr=%d\n", __FILE__, __LINE__, "nr >= 0 && nr < VIEWCOUNT", nr);
        fflush(stdout);
        abort();
    }
    return rects[nr];
}

void view_touchDown(int, int pointerIdx, const int* pointerIds, const float* pointerX, const float* pointerY) {
    const int id = pointerIds[pointerIdx];
    const float x = pointerX[pointerIdx], y = pointerY[pointerIdx];
    // -1 marks a free slot; a pointer with that id could never be released.
    if (id == FREE_SLOT)
        return;
    const int v = hitTest(x, y);
    if (v < 0)
        return;
    // Captured even for views that only act on moves, so later moves reach moveControl; any
    // earlier holder of this view is replaced.
    slots.t[v] = touch_t{id, x, y};
    // Menus, the tutorial and the settings answer only the gesture's first pointer, while pause
    // answers any pointer.
    const bool first = pointerIdx == 0;
    const rect_t& r = rects[v];
    switch (v) {
    case VIEW_MENU:
        if (first)
            postIndexed("menuGraphic index=%d", column(r, x));
        break;
    case VIEW_MENUBUTTONS:
        if (first)
            postIndexed("menuOption index=%d", column(r, x));
        break;
    case VIEW_SCREEN:
        if (first)
            nfy_msg("nextTutorialStage");
        break;
    case VIEW_PAUSE:
        nfy_msg("pause");
        break;
    case VIEW_WORLD:
        addCamTouch(id, x, y);
        break;
    case VIEW_SETTINGS:
        if (first) {
            // Four equal rows; the bottom edge would give 4 and is clamped to row 3.
            int row = (int)((y - (float)r.y) * 4 / (float)r.h);
            postIndexed("settingsTouch index=%d", row > 3 ? 3 : row);
        }
        break;
    default:
        break; // wheel, levers, pad and pedal act on moves
    }
}

void view_touchUp(int, int pointerIdx, const int* pointerIds, const float*, const float*) {
    const int id = pointerIds[pointerIdx];
    if (id == FREE_SLOT)
        return;
    removeCamTouch(id);
    // Repeats because one id can hold several slots; each freed slot gets its own release action.
    for (;;) {
        int v = 0;
        while (v < VIEWCOUNT && slots.t[v].pointerId != id)
            ++v;
        if (v == VIEWCOUNT)
            break;
        slots.t[v].pointerId = FREE_SLOT;
        if (v >= VIEW_LEVER0 && v <= VIEW_LEVER4) {
            postIndexed("leverUp leverNr=%d", v - VIEW_LEVER0);
        } else if (v == VIEW_CYCLIC) {
            // Subtracting the current values posts the pad back at 0,0.
            changeCyclicSetting(-valCyclicX, -valCyclicY);
        } else if (v == VIEW_ACCEL) {
            // The pedal springs to zero; the wheel keeps its value.
            valAccel = 0;
            nfy_msg("accelcontrol setting=0");
        }
        // The steering wheel stays where it was let go.
    }
}

void view_touchCancel(int pointerCount, int pointerIdx, const int* pointerIds, const float* pointerX,
                      const float* pointerY) {
    view_touchUp(pointerCount, pointerIdx, pointerIds, pointerX, pointerY);
}

void view_touchMove(int pointerCount, int, const int* pointerIds, const float* pointerX, const float* pointerY) {
    // Every pointer is processed; pointerIdx is not used, and one pointer may move both the camera
    // and a control.
    for (int i = 0; i < pointerCount; ++i) {
        const int id = pointerIds[i];
        if (id == FREE_SLOT)
            continue;
        moveCamTouch(id, pointerX[i], pointerY[i]);
        moveControl(id, pointerX[i], pointerY[i]);
    }
}

void view_setKeyStatus(const char* key, bool down) {
    if (is(key, "up")) {
        // At 4 per second, view_update takes the pedal from 0 to full in 0.25 s; releasing the key
        // zeroes it at once.
        valAccelDelta = down ? 4.0f : 0.0f;
        if (!down)
            valAccel = 0;
    } else if (is(key, "dn")) {
        valAccelDelta = down ? -4.0f : 0.0f;
        if (!down)
            valAccel = 0;
    } else if (is(key, "le")) {
        // Releasing a steering key stops the rate but keeps the wheel's position.
        valSteerSpeed = down ? -4.0f : 0.0f;
    } else if (is(key, "ri")) {
        valSteerSpeed = down ? 4.0f : 0.0f;
    } else if (is(key, "-")) {
        // Minus gives a positive rate; for example, dt=0.016 posts distScale 1.016 per frame.
        valSclSpeed = down ? 1.0f : 0.0f;
    } else if (is(key, "+")) {
        valSclSpeed = down ? -1.0f : 0.0f;
    } else if (is(key, " ") || is(key, "enter")) {
        // Advances the tutorial on press, and only while the screen view is enabled.
        if (down && view_enabled[VIEW_SCREEN])
            nfy_msg("nextTutorialStage");
    }
}

void view_setControllerAxisValue(const char* axisName, float value) {
    // Every axis event switches to the pad layout, even when it is ignored afterwards.
    gamepadActivate();
    if (view_enabled[VIEW_SCREEN])
        return;
    const float v = value;
    // While L1 or R1 is held, the sticks set camera rates instead of vehicle controls.
    if (view_cameraMode) {
        if (is(axisName, "RX"))
            valOrbSpeed = -2 * applyDeadZone(v);
        else if (is(axisName, "RY"))
            valElvSpeed = 2 * applyDeadZone(v);
        else if (is(axisName, "LY"))
            valSclSpeed = applyDeadZone(v);
        return;
    }
    if (is(vehicleName, "truck")) {
        if (is(axisName, "LX")) {
            // The truck uses normalizeStick, the other vehicles applyDeadZone; dumpTruck and
            // forkLift steering and the skyCrane LY lever take the raw value.
            valSteer = normalizeStick(v);
            postSteer();
        } else if (is(axisName, "LY")) {
            valAccel = -normalizeStick(v);
            postAccel();
        } else if (is(axisName, "RX")) {
            postLeverSet(0, applyDeadZone(v));
        } else if (is(axisName, "RY")) {
            postLeverSet(1, -applyDeadZone(v));
        } else if (is(axisName, "RT")) {
            postLeverSet(3, applyDeadZone(v));
        } else if (is(axisName, "LT")) {
            postLeverSet(3, -applyDeadZone(v));
        }
    } else if (is(vehicleName, "dumpTruck") || is(vehicleName, "forkLift")) {
        if (is(axisName, "LX")) {
            valSteer = v;
            postSteer();
        } else if (is(axisName, "LY")) {
            valAccel = -applyDeadZone(v);
            postAccel();
        } else if (is(axisName, "RY")) {
            postLeverSet(1, -applyDeadZone(v));
        }
    } else if (is(vehicleName, "skidLoader")) {
        if (is(axisName, "LY"))
            postLeverSet(0, -applyDeadZone(v));
        else if (is(axisName, "RY"))
            postLeverSet(4, -applyDeadZone(v));
        else if (is(axisName, "RT"))
            postLeverSet(1, applyDeadZone(v));
        else if (is(axisName, "LT"))
            postLeverSet(1, -applyDeadZone(v));
    } else if (is(vehicleName, "skyCrane")) {
        if (is(axisName, "LX")) {
            postLeverSet(1, -applyDeadZone(v));
        } else if (is(axisName, "LY")) {
            postLeverSet(0, -v);
        } else if (is(axisName, "RX")) {
            valCyclicX = applyDeadZone(v);
            postCyclic();
        } else if (is(axisName, "RY")) {
            valCyclicY = -applyDeadZone(v);
            postCyclic();
        }
    }
}

void view_setControllerButtonValue(const char* butName, bool value) {
    gamepadActivate();
    if (view_enabled[VIEW_SCREEN]) {
        // During the tutorial, only a press of X does anything.
        if (value && is(butName, "BUT-X"))
            nfy_msg("nextTutorialStage");
        return;
    }
    if (view_enabled[VIEW_MENUBUTTONS]) {
        // In the menu, only presses count.
        if (!value)
            return;
        if (is(butName, "BUT-X") || is(butName, "BUT-O"))
            nfy_msg("menuOption index=2");
        else if (is(butName, "BUT-Y"))
            nfy_msg("menuOption index=1");
        else if (is(butName, "DPAD-L"))
            nfy_msg("menuOption index=0");
        else if (is(butName, "DPAD-R"))
            nfy_msg("menuOption index=4");
        else if (is(butName, "BUT-L1"))
            nfy_msg("prevAttachment");
        else if (is(butName, "BUT-R1"))
            nfy_msg("nextAttachment");
        return;
    }
    if (is(butName, "BUT-L1") || is(butName, "BUT-R1")) {
        // Either shoulder button sets camera mode on press and clears it on release, even if the
        // other one is still held.
        view_cameraMode = value;
        return;
    }
    if (is(vehicleName, "truck")) {
        if (is(butName, "BUT-X") || is(butName, "BUT-O"))
            postLeverSet(4, value ? -0.6f : 0.0f);
        else if (is(butName, "BUT-Y"))
            postLeverSet(4, value ? 0.6f : 0.0f);
        else if (is(butName, "DPAD-U"))
            postLeverSet(2, value ? 0.9f : 0.0f);
        else if (is(butName, "DPAD-D"))
            postLeverSet(2, value ? -0.9f : 0.0f);
    } else if (is(vehicleName, "skidLoader") || is(vehicleName, "forkLift")) {
        // The D-pad drives lever 2 on the skidLoader and lever 0 on the forkLift.
        const int lever = is(vehicleName, "skidLoader") ? 2 : 0;
        if (is(butName, "DPAD-U"))
            postLeverSet(lever, value ? 0.9f : 0.0f);
        else if (is(butName, "DPAD-D"))
            postLeverSet(lever, value ? -0.9f : 0.0f);
    }
}

void view_update(float dt) {
    // In camera mode, steering and pedal are neither integrated nor posted, and the key rates keep
    // their values.
    if (!view_cameraMode) {
        valSteer = clamp1(valSteer + dt * valSteerSpeed);
        postSteer();
        valAccel = clamp1(valAccel + dt * valAccelDelta);
        postAccel();
    } else {
        char m[128];
        snprintf(m, sizeof(m), "cameraControl elevationDelta=%f orbitDelta=%f", dt * valElvSpeed, dt * valOrbSpeed);
        nfy_msg(m);
    }
    char m[80];
    // Posted every frame, as 1.0 when no zoom rate is set.
    snprintf(m, sizeof(m), "cameraControl distScale=%f", 1.0 + (double)dt * (double)valSclSpeed);
    nfy_msg(m);
}

float view_steerValue() { return valSteer; }
float view_accelValue() { return valAccel; }
