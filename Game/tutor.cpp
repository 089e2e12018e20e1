/*
 * Runs a five-stage tutorial overlay. tutor_init loads the textures and subscribes to
 * "nextTutorialStage", which advances the stage and restarts the stage clock. Each tutor_draw
 * frame draws the info bubble, and with a game pad also the stage picture and button hint. It
 * writes the stage's four text lines in pad or keyboard wording and posts bus messages that move
 * the camera or truck to demonstrate the control. Once the stage passes the last one, tutor_draw
 * rewinds to stage 0 and returns true for that frame. The quad tags of each frame are recorded for
 * tutor_lastQuads.
 */
#include "tutor.h"

#include <cmath>
#include <cstdio>

#include "jjassert.h"
#include "nfy.h"
#include "quad.h"
#include "tty.h"
#include "txdb.h"

namespace {
const int NUM_STAGES = 5;

int stage = 0;
float timeStamp = 0;
// Starts at 1 so the aspect ratio in tutor_draw is defined before tutor_init.
int tutorW = 1, tutorH = 1;
bool down = false;

const char* textureNames[] = {"handl", "handr", "infobubble", "tutcamera", "tutzoom", "tutdrive"};
const char* const stagePictures[NUM_STAGES] = {"tutcamera", "tutcamera", "tutzoom", "tutdrive", "tutdrive"};

const char* const linesrasp[NUM_STAGES][4] = {
    {"", "YOU CAN  DRAG  HORIZONTALLY TO  MAKE", "THE CAMERA ORBIT:", ""},
    {"", "YOU CAN  DRAG  VERTICALLY TO  CHANGE", "THE CAMERA ELEVATION:", ""},
    {"", "YOU CAN PRESS PLUS AND MINUS KEYS  TO", "ZOOM IN AND OUT:", ""},
    {"", "YOU CAN PRESS  ARROW UP AND DOWN KEYS", "TO DRIVE FW OR BW:", ""},
    {"", "YOU CAN PRESS ARROW LEFT AND RIGHT TO", "STEER THE TRUCK:", ""},
};
const char* const linesgp[NUM_STAGES][4] = {
    {"", "", "MOVE RIGHT STICK HORIZONTALLY  WHILE", "HOLDING L1 TO MAKE THE CAMERA ORBIT:"},
    {"", "", "MOVE  RIGHT STICK  VERTICALLY  WHILE", "HOLDING L1 TO ELEVATE THE CAMERA:"},
    {"", "", "MOVE LEFT STICK VERTICALLY WHILE YOU", "HOLD L1 TO ZOOM IN AND OUT:"},
    {"", "", "MOVE LEFT STICK VERTICALLY TO  DRIVE", "FORWARD AND BACKWARD:"},
    {"", "", "MOVE THE LEFT STICK  HORIZONTALLY TO", "STEER THE TRUCK:"},
};

enum { MAX_RECORDED = 8 };
// Capped at eight tags; the count never exceeds MAX_RECORDED.
const char* drawnQuads[MAX_RECORDED];
int numDrawnQuads = 0;

void drawQuad(const char* tag, const rendercontext_t& rc, float cx, float cy, float hw, float hh) {
    quad_draw(tag, rc, vec3_t(cx, cy, 0), vec3_t(hw, 0, 0), vec3_t(0, hh, 0));
    if (numDrawnQuads < MAX_RECORDED)
        drawnQuads[numDrawnQuads++] = tag;
}

void postFloat(const char* fmt, float v) {
    char msg[80];
    // Output longer than 79 characters is cut off.
    snprintf(msg, sizeof(msg), fmt, v);
    nfy_msg(msg);
}

void onNextTutorialStage(const char*) {
    // The stage may step past the last one; tutor_draw detects that and wraps.
    ++stage;
    timeStamp = 0;
    // Leaving the driving demonstration must not leave the truck creeping.
    nfy_msg("accelcontrol setting=0.0");
}
} // namespace

void tutor_init(int w, int h) {
    tutorW = w;
    tutorH = h > 0 ? h : 1;
    const int numLoaded = txdb_load("", "assetstut", textureNames, nullptr, 6);
    JJ_ASSERT(numLoaded == 6);
    nfy_obs_add("nextTutorialStage", onNextTutorialStage);
    stage = 0;
    timeStamp = 0;
}

bool tutor_draw(float dt, const rendercontext_t& rc, bool gamepadActive) {
    numDrawnQuads = 0;
    timeStamp += dt;
    // Heights are scaled by the aspect ratio so the quads keep their shape; for example, 1920x1080
    // gives a of about 1.78 and bubbleH of about 0.237.
    const float a = (float)tutorW / (float)tutorH;

    const float bubbleW = 0.33333334f, bubbleH = a * 0.13333334f;
    // The centre is bubbleH - 1 and the half-height is bubbleH, so the bubble's lower edge sits at
    // -1.
    drawQuad("infobubble", rc, -0.6666667f, bubbleH - 1.0f, bubbleW, bubbleH);
    if (gamepadActive) {
        if (stage >= 0 && stage < NUM_STAGES)
            drawQuad(stagePictures[stage], rc, 0.0f, bubbleH * 1.5f - 1.0f, 0.13333334f, a * 0.053333336f);
        const float g = a * 0.05f;
        drawQuad("gamepadbuttoncross", rc, 0.21333334f, g * 2.4f - 1.0f, 0.05f, g);
    }

    tty_clear();
    if (stage >= 0 && stage < NUM_STAGES)
        for (int l = 0; l < 4; ++l)
            tty_write(gamepadActive ? linesgp[stage][l] : linesrasp[stage][l]);
    tty_update(2.0f);

    const float handW = 0.1f, handH = a * 0.1f;
    switch (stage) {
    case 0: {
        const float phase = 4 * timeStamp;
        if (!gamepadActive)
            drawQuad("handr", rc, (1 - sinf(phase)) * 0.2f, 0.5f, handW, handH);
        // The posted delta follows the cosine of the hand's phase, so the orbit swings in step
        // with the drawn hand.
        postFloat("cameraControl orbitDelta=%f", cosf(phase) * 0.01f);
        break;
    }
    case 1: {
        const float phase = 4 * timeStamp;
        if (!gamepadActive)
            drawQuad("handr", rc, 0.6f, (1 - sinf(phase)) * 0.2f + 0.2f, handW, handH);
        postFloat("cameraControl elevationDelta=%f", cosf(phase) * 0.01f);
        break;
    }
    case 2:
        // Oscillates between 0.98 and 1.02.
        postFloat("cameraControl distScale=%f", 1 - cosf(4 * timeStamp) * 0.02f);
        break;
    case 3: {
        const float phase = 3 * timeStamp;
        float setting;
        // The phase passes pi after about 1.05 s, at which point the setting has risen from 0 to
        // its peak of 0.2.
        if (phase > (float)M_PI) {
            // One half-wave done: rest at zero, then nudge the other way.
            down = !down;
            timeStamp = 0;
            setting = 0;
        } else {
            setting = (1 - cosf(phase)) * (down ? -0.1f : 0.1f);
        }
        postFloat("accelcontrol setting=%f", setting);
        break;
    }
    case 4:
        // Swings within plus or minus 0.1 with a period of about 0.9 s.
        postFloat("steer setting=%f", sinf(7 * timeStamp) * 0.1f);
        break;
    default:
        break;
    }

    // Reached once the message arrives during stage 4; that frame draws no demonstration and
    // reports the end once.
    if (stage > NUM_STAGES - 1) {
        stage = 0;
        timeStamp = 0;
        return true;
    }
    return false;
}

int tutor_stage() { return stage; }

int tutor_lastQuads(const char** tags, int max) {
    // Copies at most max tags but returns the full count, which may exceed what was copied.
    for (int i = 0; i < numDrawnQuads && i < max; ++i)
        tags[i] = drawnQuads[i];
    return numDrawnQuads;
}
