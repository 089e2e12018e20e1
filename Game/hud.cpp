/*
 * Keeps the state of the on-screen vehicle controls and draws them. All state changes arrive as
 * notifications: the observers registered in hud_init update the lever, steering, accelerator and
 * cyclic values. Each lever change is passed on as a "cranecontrol" message that carries the
 * lever's tag and its signed setting. A "vehicleSwitch" message relabels and enables the five
 * lever columns and turns the steering wheel, accelerator and cyclic on or off. The draw functions
 * read this shared state each frame, and the getters at the end expose it to other code.
 */
#include "hud.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "jjassert.h"
#include "nfy.h"
#include "quad.h"
#include "tty.h"
#include "txdb.h"

// Read by sign() on every lever change, so a new setting takes effect with the next move.
bool hud_invertedLevers = false;
bool hud_steerEnabled = true;
bool hud_accelEnabled = true;
bool hud_cyclicEnabled = false;
bool hud_pauseEnabled = true;

namespace {
// NUM_TEXTURES must equal the number of textureNames entries and the count asserted after loading.
enum { NUM_LEVERS = 5, NUM_TEXTURES = 25 };

const char* const truckTags[NUM_LEVERS] = {"rotate", "elevate", "bend", "extend", "grapple"};

// The pointers refer to string literals or truckTags and are never freed; hud_draw builds the
// label texture name "text_<tag>" from them.
const char* leverTags[NUM_LEVERS];
// onLeverMoved keeps these within -1..1, while onLeverSet stores its setting as given.
float leverValues[NUM_LEVERS];
bool leverEnabled[NUM_LEVERS];
// Chooses the wide slider handle over the small knob when a column is drawn.
bool leverUseGrip[NUM_LEVERS];
float steerValue = 0, accelValue = 0;
vec3_t cyclicValue;

// Looked up in the "assetshud" set; every tag a lever can carry has a matching text_ entry.
const char* textureNames[NUM_TEXTURES] = {
    "accelerator_handle", "accelerator_panel", "button_pause", "cyclicplate",    "cyclicstick",
    "slider_empty",       "slider_background", "slider_handle", "slider_knob",   "steering_wheel",
    "text_antitorque",    "text_bend",         "text_bucket",   "text_collective", "text_elevate",
    "text_extend",        "text_grapple",      "text_left",     "text_right",    "text_rotate",
    "text_empty",         "gameover",          "jobdone",       "sixaxis",       "dashboard",
};

bool validLever(int n) { return n >= 0 && n < NUM_LEVERS; }

// Limits v to -1..1, e.g. 1.3 becomes 1 and -2 becomes -1.
float clamp1(float v) { return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v); }

// The user's preference flips only the two boom functions.
float sign(int n) {
    // Only the posted value is flipped; e.g. elevate at 0.5 with inversion on posts -0.5 but
    // stores and draws 0.5.
    if (hud_invertedLevers && (strcmp(leverTags[n], "elevate") == 0 || strcmp(leverTags[n], "bend") == 0))
        return -1.0f;
    return 1.0f;
}

void postCraneControl(int n, float setting) {
    char m[80];
    // %f prints six decimals, e.g. "cranecontrol tag=elevate setting=-0.500000".
    snprintf(m, sizeof(m), "cranecontrol tag=%s setting=%f", leverTags[n], setting);
    nfy_msg(m);
}

void onSteer(const char* msg) { steerValue = nfy_flt(msg, "setting"); }

void onAccelControl(const char* msg) { accelValue = nfy_flt(msg, "setting"); }

void onCyclicControl(const char* msg) {
    // Undo the input mapping's quarter turn so the stick shows where the pad was touched.
    cyclicValue.y = nfy_flt(msg, "x");
    // Touch x=0.5, y=0.2 becomes the stick position (-0.2, 0.5).
    cyclicValue.x = -nfy_flt(msg, "y");
}

void onLeverMoved(const char* msg) {
    const int n = nfy_int(msg, "leverNr");
    if (!validLever(n))
        return;
    // Moves add up: 0.8 plus a delta of 0.5 gives 1.3, which is clamped to 1 before it is stored
    // and posted.
    const float v = clamp1(leverValues[n] + nfy_flt(msg, "delta"));
    leverValues[n] = v;
    postCraneControl(n, sign(n) * v);
}

void onLeverSet(const char* msg) {
    const int n = nfy_int(msg, "leverNr");
    if (!validLever(n))
        return;
    const float s = nfy_flt(msg, "setting");
    leverValues[n] = s;
    postCraneControl(n, sign(n) * s);
}

// Releasing a spring lever returns it to 0 and posts 0, so the crane function stops.
void onLeverUp(const char* msg) {
    const int n = nfy_int(msg, "leverNr");
    if (!validLever(n))
        return;
    // The collective has no spring: it stays where the pilot left it.
    if (strcmp(leverTags[n], "collective") == 0)
        return;
    leverValues[n] = 0;
    postCraneControl(n, 0.0f);
}

void setLevers(bool e0, bool e1, bool e2, bool e3, bool e4) {
    leverEnabled[0] = e0;
    leverEnabled[1] = e1;
    leverEnabled[2] = e2;
    leverEnabled[3] = e3;
    leverEnabled[4] = e4;
}

// An unknown vehicle name changes nothing. Only "truck" rewrites all five tags; the other vehicles
// overwrite some tags and leave the rest behind disabled columns.
void onVehicleSwitch(const char* msg) {
    char name[32];
    nfy_str(msg, "vehicle", name, (int)sizeof(name));
    if (strcmp(name, "truck") == 0) {
        for (int i = 0; i < NUM_LEVERS; ++i) {
            leverTags[i] = truckTags[i];
            leverEnabled[i] = true;
            leverUseGrip[i] = false;
        }
        hud_accelEnabled = hud_steerEnabled = true;
        hud_cyclicEnabled = false;
    } else if (strcmp(name, "dumpTruck") == 0) {
        // The dump truck shows only column 1.
        leverTags[1] = "elevate";
        setLevers(false, true, false, false, false);
        for (int i = 0; i < 4; ++i)
            leverUseGrip[i] = false;
        hud_accelEnabled = hud_steerEnabled = true;
        hud_cyclicEnabled = false;
    } else if (strcmp(name, "forkLift") == 0) {
        leverTags[0] = "rotate";
        leverTags[1] = "elevate";
        setLevers(true, true, false, false, false);
        for (int i = 0; i < 4; ++i)
            leverUseGrip[i] = false;
        hud_accelEnabled = hud_steerEnabled = true;
        hud_cyclicEnabled = false;
    } else if (strcmp(name, "skidLoader") == 0) {
        // The skid loader drives with the left and right columns, both drawn with grips, and the
        // steering wheel and accelerator are hidden.
        leverTags[0] = "left";
        leverTags[1] = "elevate";
        leverTags[2] = "bucket";
        leverTags[4] = "right";
        setLevers(true, true, true, false, true);
        leverUseGrip[0] = leverUseGrip[4] = true;
        hud_accelEnabled = hud_steerEnabled = false;
        hud_cyclicEnabled = false;
    } else if (strcmp(name, "skyCrane") == 0) {
        leverTags[0] = "collective";
        leverTags[1] = "antitorque";
        setLevers(true, true, false, false, false);
        leverUseGrip[0] = leverUseGrip[1] = true;
        leverUseGrip[2] = leverUseGrip[3] = false;
        hud_accelEnabled = hud_steerEnabled = false;
        hud_cyclicEnabled = true;
        // The collective starts at the bottom of its slider, at y = -1 * 0.55 + 0.125 = -0.425.
        // onLeverUp never resets it.
        leverValues[0] = -1;
    }
}

void drawFull(const char* tex, const rendercontext_t& rc) {
    // Draws the texture at the origin with unit axes, so it is neither scaled nor rotated.
    quad_draw(tex, rc, vec3_t(0, 0, 0), vec3_t(1, 0, 0), vec3_t(0, 1, 0));
}

// With the cyclic shown, the last two columns make room for it.
bool showEmpty(int i) { return i < 3 || !hud_cyclicEnabled; }
} // namespace

// The grip flags and pause flag are set here and not in hud_reset, so a reset keeps the last
// vehicle's grips.
void hud_init() {
    for (bool& g : leverUseGrip)
        g = false;
    hud_pauseEnabled = true;
    hud_reset();
    nfy_obs_add("steer", onSteer);
    nfy_obs_add("accelcontrol", onAccelControl);
    nfy_obs_add("cycliccontrol", onCyclicControl);
    nfy_obs_add("vehicleSwitch", onVehicleSwitch);
    nfy_obs_add("leverMoved", onLeverMoved);
    nfy_obs_add("leverSet", onLeverSet);
    nfy_obs_add("leverUp", onLeverUp);
}

// Restores the truck layout with every control centred.
void hud_reset() {
    for (int i = 0; i < NUM_LEVERS; ++i) {
        leverValues[i] = 0;
        leverEnabled[i] = true;
        leverTags[i] = truckTags[i];
    }
    steerValue = accelValue = 0;
    cyclicValue = vec3_t(0, 0, 0);
    hud_accelEnabled = hud_steerEnabled = true;
    hud_cyclicEnabled = false;
}

void hud_load_resources() {
    const int numLoaded = txdb_load("", "assetshud", textureNames, nullptr, NUM_TEXTURES);
    // Every texture in textureNames must load for the HUD to draw fully.
    JJ_ASSERT(numLoaded == 25);
}

void hud_draw(const rendercontext_t& rc) {
    // Slider backgrounds and labels are drawn without blending; blending is turned on only for the
    // handles so their transparent parts show the slider below.
    glDisable(GL_BLEND);
    for (int i = 0; i < NUM_LEVERS; ++i) {
        // Columns sit at x = -0.8, -0.4, 0, 0.4 and 0.8 for i = 0 to 4.
        const float x = (float)(i - 2) * 0.4f;
        if (leverEnabled[i])
            quad_draw("slider_background", rc, vec3_t(x, 0.125f, 0), vec3_t(0.2f, 0, 0), vec3_t(0, 0.875f, 0));
        else if (showEmpty(i))
            quad_draw("slider_empty", rc, vec3_t(x, 0.125f, 0), vec3_t(0.2f, 0, 0), vec3_t(0, 0.875f, 0));
    }
    for (int i = 0; i < NUM_LEVERS; ++i) {
        const float x = (float)(i - 2) * 0.4f;
        char label[32];
        if (leverEnabled[i])
            snprintf(label, sizeof(label), "text_%s", leverTags[i]);
        else if (showEmpty(i))
            snprintf(label, sizeof(label), "text_empty");
        else
            continue;
        quad_draw(label, rc, vec3_t(x, -0.875f, 0), vec3_t(0.2f, 0, 0), vec3_t(0, 0.125f, 0));
    }
    glEnable(GL_BLEND);
    for (int i = 0; i < NUM_LEVERS; ++i) {
        if (!leverEnabled[i])
            continue;
        // The handle's y is value * 0.55 + 0.125, so -1, 0 and 1 map to -0.425, 0.125 and 0.675.
        const vec3_t c((float)(i - 2) * 0.4f, leverValues[i] * 0.55f + 0.125f, 0);
        if (leverUseGrip[i])
            quad_draw("slider_handle", rc, c, vec3_t(0.2f, 0, 0), vec3_t(0, 0.28125f, 0));
        else
            quad_draw("slider_knob", rc, c, vec3_t(0.1f, 0, 0), vec3_t(0, 0.25f, 0));
    }
    glDisable(GL_BLEND);
}

void hud_drawHelp(const rendercontext_t& rc) {
    glDisable(GL_BLEND);
    drawFull("dashboard", rc);
}

void hud_drawPanel(const rendercontext_t& rc) {
    glDisable(GL_BLEND);
    drawFull("dashboard", rc);
}

void hud_drawAccel(const rendercontext_t& rc) {
    if (!hud_accelEnabled)
        return;
    glEnable(GL_BLEND);
    drawFull("accelerator_panel", rc);
    // The handle moves vertically by 0.7 per unit of accelerator setting.
    quad_draw("accelerator_handle", rc, vec3_t(0, accelValue * 0.7f, 0), vec3_t(0.8125f, 0, 0),
              vec3_t(0, 0.2f, 0));
}

void hud_drawSteer(const rendercontext_t& rc) {
    if (!hud_steerEnabled)
        return;
    glEnable(GL_BLEND);
    const float c = cosf(steerValue), s = sinf(steerValue);
    // Rows of a clockwise turn by the steering setting, in radians.
    quad_draw("steering_wheel", rc, vec3_t(0, 0, 0), vec3_t(c, s, 0), vec3_t(-s, c, 0));
}

void hud_drawCyclic(const rendercontext_t& rc) {
    if (!hud_cyclicEnabled)
        return;
    drawFull("cyclicplate", rc);
    glEnable(GL_BLEND);
    // The stick is offset by 0.6 per unit of the cyclic value on each axis.
    quad_draw("cyclicstick", rc, vec3_t(cyclicValue.x * 0.6f, cyclicValue.y * 0.6f, 0),
              vec3_t(0.26666668f, 0, 0), vec3_t(0, 0.26666668f, 0));
}

void hud_drawGameEnd(const rendercontext_t& rc, bool win) { drawFull(win ? "jobdone" : "gameover", rc); }

void hud_drawHelpText(const rendercontext_t& rc, const char* name) {
    if (!name)
        return;
    struct Label {
        const char* vehicle;
        const char* text;
        float x, y;
        const char* align;
    };
    // Rows are matched by vehicle name; "camera" is a name the caller can pass as well as the
    // vehicle names.
    static const Label labels[] = {
        {"truck", "DRIVE TRUCK", -0.75f, -0.75f, "left"},
        {"truck", "ROTATE CRANE", 0.775f, -0.75f, "right"},
        {"truck", "ELEVATE CRANE", 0.775f, -0.9453125f, "right"},
        {"truck", "BEND CRANE", -0.975f, 0.11328125f, "left"},
        {"truck", "GRAPPLE", 0.9765625f, -0.13671875f, "right"},
        {"truck", "EXTEND", 0.0125f, 0.828125f, "center"},
        {"camera", "ZOOM", -0.75f, -0.75f, "left"},
        {"camera", "ORBIT", 0.775f, -0.75f, "right"},
        {"camera", "ELEVATE", 0.775f, -0.9453125f, "right"},
        {"dumpTruck", "DRIVE", -0.75f, -0.75f, "left"},
        {"dumpTruck", "DUMP", 0.775f, -0.75f, "right"},
        {"forkLift", "DRIVE", -0.75f, -0.75f, "left"},
        {"forkLift", "ELEVATE", 0.775f, -0.75f, "right"},
        {"forkLift", "TILT", -0.975f, 0.11328125f, "left"},
        {"skidLoader", "DRIVE", -0.75f, -0.75f, "left"},
        {"skidLoader", "DRIVE", 0.775f, -0.75f, "right"},
        {"skidLoader", "TILT", -0.975f, 0.11328125f, "left"},
        {"skidLoader", "ELEVATE", 0.0125f, 0.828125f, "center"},
        {"skyCrane", "COLLECTIVE", -0.75f, -0.75f, "left"},
        {"skyCrane", "ANTI TORQUE", -0.75f, -0.9453125f, "left"},
        {"skyCrane", "CYCLIC", 0.775f, -0.75f, "right"},
    };
    const vec3_t size(0.036f, 0.14f, 0);
    // The CAMERA label is drawn for every name, before that name's own rows.
    tty_draw_string("CAMERA", rc, vec3_t(-0.975f, 0.609375f, 0), size, "left");
    for (const Label& l : labels)
        if (strcmp(l.vehicle, name) == 0)
            tty_draw_string(l.text, rc, vec3_t(l.x, l.y, 0), size, l.align);
}

void hud_drawPause(const rendercontext_t& rc) {
    if (!hud_pauseEnabled)
        return;
    glEnable(GL_BLEND);
    drawFull("button_pause", rc);
}

// An index outside 0..4 gives a neutral result: 0, an empty tag or false.
float hud_leverValue(int i) { return validLever(i) ? leverValues[i] : 0.0f; }
const char* hud_leverTag(int i) { return validLever(i) ? leverTags[i] : ""; }
bool hud_leverEnabled(int i) { return validLever(i) && leverEnabled[i]; }
bool hud_leverUseGrip(int i) { return validLever(i) && leverUseGrip[i]; }
float hud_steerValue() { return steerValue; }
float hud_accelValue() { return accelValue; }
vec3_t hud_cyclicValue() { return cyclicValue; }
