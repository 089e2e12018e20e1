/*
 * Turns SDL events into calls on the view's input mapping, and into a result code that the host
 * loop acts on. The mouse is one pointer with id 0. Held touch fingers form one packed pointer
 * set, whose parallel arrays are passed whole to view_touchDown, view_touchMove and view_touchUp
 * together with the index of the finger that changed. Mouse and finger y are both flipped so that
 * row 0 is the bottom of the surface. Keys, the wheel, and controller axes and buttons become
 * short names or a camera message, and anything without a name is dropped. sdlinput_init opens the
 * controllers present at start, and later ones are opened on their device-added event.
 */
#include "sdlinput.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "devinput.h"
#include "nfy.h"
#include "view.h"

namespace {
const int MAX_FINGERS = 10;
// Last mouse position in surface pixels with y up; these starting values are what
// sdlinput_mouseX/Y return until the first mouse event.
float mouseX = 960, mouseY = 540;
// The one-entry id array handed to the view for the mouse; nothing changes it, so the mouse is
// always pointer 0.
int mousePointer = 0;

// Held fingers as one pointer set; ids start at 1 (0 is the mouse).
struct Finger {
    // SDL's own finger id, used only to find the slot again on motion and lift.
    SDL_FingerID id;
};
Finger fingers[MAX_FINGERS];
// Parallel to fingers: slots 0..numFingers-1 hold the held fingers in press order, with the id the
// view sees and the y-up drawable position.
int fingerIds[MAX_FINGERS];
float fingerX[MAX_FINGERS], fingerY[MAX_FINGERS];
int numFingers = 0;
// Only ever counts up, so a new press never reuses the id of a lifted finger, and starting at 1
// keeps every finger off the mouse's 0.
int nextFingerId = 1;

// Linear search over the held slots; -1 for an id not held, such as a finger refused because the
// set was full.
int findFinger(SDL_FingerID id) {
    for (int i = 0; i < numFingers; ++i)
        if (fingers[i].id == id)
            return i;
    return -1;
}

// Names passed to hostkeys_key; the main-row and keypad variants of minus, plus and enter share
// one name, and any other key gets nullptr and is ignored.
const char* keyName(SDL_Keycode k) {
    switch (k) {
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return "-";
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
        return "+";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "enter";
    case SDLK_SPACE:
        return " ";
    case SDLK_UP:
        return "up";
    case SDLK_DOWN:
        return "dn";
    case SDLK_LEFT:
        return "le";
    case SDLK_RIGHT:
        return "ri";
    default:
        return nullptr;
    }
}

const char* axisName(int a) {
    switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return "LX";
    case SDL_CONTROLLER_AXIS_LEFTY:
        return "LY";
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return "RX";
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return "RY";
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return "LT";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return "RT";
    default:
        return nullptr;
    }
}

// Buttons not listed here, SDL_CONTROLLER_BUTTON_X among them, get nullptr and are never reported.
const char* buttonName(int b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
        return "BUT-X"; // the bottom face button
    case SDL_CONTROLLER_BUTTON_B:
        return "BUT-O";
    case SDL_CONTROLLER_BUTTON_Y:
        return "BUT-Y";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return "BUT-L1";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return "BUT-R1";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return "DPAD-U";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return "DPAD-D";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return "DPAD-L";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return "DPAD-R";
    default:
        return nullptr;
    }
}
} // namespace

void sdlinput_init() {
    // Controllers are opened only if the subsystem starts; the cursor is hidden either way.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_IsGameController(i))
                SDL_GameControllerOpen(i);
    }
    SDL_ShowCursor(SDL_DISABLE); // the game draws its own pointer
}

float sdlinput_mouseX() { return mouseX; }
float sdlinput_mouseY() { return mouseY; }

// surfaceH flips mouse y: with surfaceH 720, a click on row 700 gives mouseY 20.
SdlInputResult sdlinput_handle(const SDL_Event& e, int surfaceH) {
    switch (e.type) {
    case SDL_QUIT:
        return SDLIN_QUIT;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            return SDLIN_RESIZED;
        // The player looked away: the level waits behind the menu.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
            return SDLIN_PAUSE;
        break;
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events with this id; skipping them keeps one touch
        // from being both pointer 0 and a finger.
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            break; // touches arrive as finger events
        mouseX = (float)e.motion.x;
        mouseY = (float)(surfaceH - e.motion.y);
        view_touchMove(1, 0, &mousePointer, &mouseX, &mouseY);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            break;
        mouseX = (float)e.button.x;
        mouseY = (float)(surfaceH - e.button.y);
        if (e.type == SDL_MOUSEBUTTONDOWN)
            view_touchDown(1, 0, &mousePointer, &mouseX, &mouseY);
        else
            view_touchUp(1, 0, &mousePointer, &mouseX, &mouseY);
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.y == 0)
            break;
        char msg[80];
        // Each wheel notch scales the camera distance by 0.9: y = 2 gives 0.81, y = -1 gives about
        // 1.111.
        snprintf(msg, sizeof(msg), "cameraControl distScale=%f", std::pow(0.9, (double)e.wheel.y));
        nfy_msg(msg);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger coordinates come normalised to 0..1 and are scaled by the drawable size; an
        // unknown window or zero width drops the event. Example: x 0.25, y 0.1 on 1280x720 give
        // 320, 648.
        int w = 0, h = 0;
        SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID);
        if (win)
            SDL_GL_GetDrawableSize(win, &w, &h);
        if (w == 0)
            break;
        const float x = e.tfinger.x * (float)w, y = (float)h - e.tfinger.y * (float)h;
        int idx = findFinger(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            // A repeated down for a held id, or an eleventh finger, is ignored; the eleventh's
            // later motion and lift find no slot and are ignored too.
            if (idx >= 0 || numFingers >= MAX_FINGERS)
                break;
            idx = numFingers++;
            fingers[idx].id = e.tfinger.fingerId;
            fingerIds[idx] = nextFingerId++;
            fingerX[idx] = x;
            fingerY[idx] = y;
            // The new finger is already in the set, as its last slot, when the view sees it.
            view_touchDown(numFingers, idx, fingerIds, fingerX, fingerY);
        } else if (idx >= 0) {
            fingerX[idx] = x;
            fingerY[idx] = y;
            if (e.type == SDL_FINGERMOTION) {
                view_touchMove(numFingers, idx, fingerIds, fingerX, fingerY);
            } else {
                // Lift is reported while the finger is still in the set at its final position,
                // then later slots shift down to keep the arrays packed in press order: ids
                // [1,2,3] with 2 lifted become [1,3].
                view_touchUp(numFingers, idx, fingerIds, fingerX, fingerY);
                for (int i = idx; i + 1 < numFingers; ++i) {
                    fingers[i] = fingers[i + 1];
                    fingerIds[i] = fingerIds[i + 1];
                    fingerX[i] = fingerX[i + 1];
                    fingerY[i] = fingerY[i + 1];
                }
                --numFingers;
            }
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat arrives as SDL_KEYDOWN, so a held key keeps sending down = true; only F12
        // filters repeats out.
        const bool down = e.type == SDL_KEYDOWN; // repeats count as presses
        const SDL_Keycode k = e.key.keysym.sym;
        if (k == SDLK_ESCAPE) {
            // A false answer from hostkeys_escape ends the program.
            if (!hostkeys_escape(down))
                return SDLIN_QUIT;
        } else if (k == SDLK_F12) {
            if (down && !e.key.repeat)
                return SDLIN_SCREENSHOT;
        } else if (const char* name = keyName(k)) {
            hostkeys_key(name, down);
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        SDL_GameControllerOpen(e.cdevice.which);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (const char* name = axisName(e.caxis.axis)) {
            // Axis values run from -32768 to 32767; dividing by 32767 and clamping maps both ends
            // to exactly -1 and 1.
            float v = (float)e.caxis.value / 32767.0f;
            if (v < -1)
                v = -1;
            view_setControllerAxisValue(name, v);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const char* name = buttonName(e.cbutton.button))
            view_setControllerButtonValue(name, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    default:
        break;
    }
    // Events handled here without a host-level effect, and unknown events, both give SDLIN_NONE.
    return SDLIN_NONE;
}
