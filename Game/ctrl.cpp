/*
 * Runs the game's front end: message handlers, frame timing, which screen is shown and the order
 * of GL passes each frame. ctrl_create registers the handlers once, then loads the shader programs
 * and views on every call, so it can run again after ctrl_destroy. Each ctrl_drawFrame measures
 * the frame, updates the slow/fast pacing and draws the settings screen, the menu or the game. The
 * game path advances the world by fixed 1/60 s steps, two when pacing is slow, then draws. The
 * shadow pass is a separate call, ctrl_drawShadow, and a clock function and a draw switch can be
 * injected.
 */
#include "ctrl.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "camera.h"
#include "gamefiles.h"
#include "geomdb.h"
#include "glpr.h"
#include "hud.h"
#include "light.h"
#include "menu.h"
#include "nfy.h"
#include "quad.h"
#include "renderpass.h"
#include "rendercontext.h"
#include "shadersources.h"
#include "shdw.h"
#include "soundengine.h"
#include "tty.h"
#include "tutor.h"
#include "txdb.h"
#include "view.h"
#include "wld.h"

// Without HOME the files live in ".jibjack" in the working directory.
const char* ctrl_filesPath = ".jibjack";

namespace {
// Filled with uniform locations by each glpr_load, then given the camera and light matrices every
// game frame.
rendercontext_t renderContext;
GLuint hudProgram, mainProgram, shadowProgram, edgeProgram;
bool supportsDepthTexture = false;
int surfaceW = 0, surfaceH = 0;
// Cleared by the first ctrl_create, so observers and view, HUD, menu and camera setup happen only
// once.
bool virgin = true;
bool soundEnabled = true;
bool instructionShown = false;
// Negative means no game end pending; otherwise it counts the seconds since the endGame message.
float timeSinceEndGame = -1.0f;
bool gameWon = false;

// Zero means there is no previous frame to measure against.
double prvStamp = 0;
float lowPassPeriod = 1.0f / 60;
// Runs of consecutive slow and fast frames; each run resets the other.
int numSlow = 0, numFast = 0;
bool slowMode = false;
int fps = 0;

// When null, the monotonic clock is used.
double (*clockFn)() = nullptr;
bool drawEnabled = true;
double lastSim = 0;

double monotonic() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

double now() { return clockFn ? clockFn() : monotonic(); }

// The menu and the world exclude each other; the pause button shows only with the world.
void setMenuActivation(bool on) {
    view_enabled[VIEW_MENUBUTTONS] = on;
    view_enabled[VIEW_MENU] = on;
    view_enabled[VIEW_PAUSE] = !on;
    view_enabled[VIEW_WORLD] = !on;
}

void synchronizeSettings(bool toDisk) {
    if (toDisk)
        files_writeSettings(ctrl_filesPath, soundEnabled, hud_invertedLevers);
    else
        files_readSettings(ctrl_filesPath, soundEnabled, hud_invertedLevers);
}

void viewport(const rect_t& r) { glViewport(r.x, r.y, r.w, r.h); }

// Clearing the paused level number marks that nothing is paused any more. Sound resumes only when
// enabled in the settings.
void onResume(const char*) {
    setMenuActivation(false);
    menu_pausedLevelNr = -1;
    if (soundEnabled)
        SoundEngineStart();
}

// Without a world, the message is logged and menu and sound state stay as they are.
void onPause(const char*) {
    if (!wld_created) {
        printf("ERR We have no world, how could we pause? Maybe we did not finish loading yet?\n");
        return;
    }
    menu_pausedLevelNr = menu_levelNr;
    setMenuActivation(true);
    SoundEngineStop();
}

// Starting the level already running (except -1) just resumes it. If wld_destroy leaves a world in
// place, that world is resumed instead of building a new one.
void onStart(const char* msg) {
    const int nr = nfy_int(msg, "nr");
    if (wld_created) {
        if (nr == wld_level && nr != -1) {
            onResume(msg);
            return;
        }
        wld_destroy();
        if (wld_created) {
            onResume(msg);
            return;
        }
    }
    // `attachment` must be set before wld_create, and the geometry database is cleared so the new
    // level registers its models afresh.
    wld_attachment = nfy_int(msg, "attachment");
    hud_reset();
    geomdb_clear();
    wld_create(nr);
    camera_forceCOI(wld_poi());
    onResume(msg);
    // The tutorial opens only for level 0, and only once per run of the program, since
    // instructionShown is not saved.
    if (nr == 0 && !instructionShown) {
        view_enabled[VIEW_SCREEN] = true;
        const rect_t r = view_rect(VIEW_SCREEN);
        tutor_init(r.w, r.h);
        instructionShown = true;
    }
    files_writeLast(ctrl_filesPath, nr);
    timeSinceEndGame = -1;
}

// Destroying first makes onStart rebuild even when the number matches the running level.
void onRestart(const char* msg) {
    if (wld_created)
        wld_destroy();
    onStart(msg);
}

// Starts the end-game timer that drawGame counts up to 4 s.
void onEndGame(const char* msg) {
    timeSinceEndGame = 0;
    gameWon = nfy_int(msg, "win") != 0;
}

// Indices 0/1 toggle inverted levers and 2/3 toggle sound; any other index changes nothing but
// still writes the settings.
void onSettingsTouch(const char* msg) {
    const int idx = nfy_int(msg, "index");
    printf("settings idx = %d\n", idx);
    if (idx == 0 || idx == 1)
        hud_invertedLevers = !hud_invertedLevers;
    else if (idx == 2 || idx == 3)
        soundEnabled = !soundEnabled;
    synchronizeSettings(true);
}

void onOpenSettings(const char*) { ctrl_openSettings(); }

// Measured frame time; measured is false when 1/60 s stands in for it.
float elapsed(bool& measured) {
    const double t = now();
    float dt = 1.0f / 60;
    measured = false;
    if (prvStamp <= 0) {
        fps = 0;
    } else {
        const float m = (float)(t - prvStamp);
        if (m > 0 && m < 1.0f) {
            dt = m;
            measured = true;
            lowPassPeriod = (float)(0.2 * dt + 0.8 * lowPassPeriod);
            fps = (int)lroundf(1 / lowPassPeriod);
        } else {
            fps = 0;
        }
    }
    prvStamp = t;
    return dt;
}

// A measured frame longer than 1/45 s counts as slow. Nine slow frames in a row turn slowMode on,
// and nine fast ones turn it off. Unmeasured frames count as fast.
void framepacing(bool measured, float dt) {
    const bool slow = measured && dt > 1.0f / 45;
    if (slow) {
        numFast = 0;
        ++numSlow;
    } else {
        numSlow = 0;
        ++numFast;
    }
    if (numFast > 8)
        slowMode = false;
    if (numSlow > 8)
        slowMode = true;
}

// The menu screens: black, the console text in the given colour, then the HUD program for the buttons.
void drawMenuScreen(float r, float g, float b) {
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glUseProgram(edgeProgram);
    viewport(view_rect(VIEW_MENUTEXT));
    glUniform4f(renderContext.edge_linecolourUniform, r, g, b, 1.0f);
    glUniform1f(renderContext.edge_fogintensityUniform, 0.0f);
    menu_drawEdge(renderContext);
    glUseProgram(hudProgram);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

// The console is rewritten every frame. "ON " is padded to the width of "OFF" so the column stays
// aligned.
void drawSettings() {
    tty_clear();
    char line[64];
    snprintf(line, sizeof(line), "   SOUND EFFECTS           %s", soundEnabled ? "ON " : "OFF");
    tty_write(line);
    tty_write("");
    tty_write("");
    snprintf(line, sizeof(line), "   LEVERS INVERTED         %s", hud_invertedLevers ? "ON " : "OFF");
    tty_write(line);
    tty_update(2.0f);
    drawMenuScreen(0.7f, 0.8f, 1.0f);
    viewport(view_rect(VIEW_MENUBUTTONS));
    menu_drawButtons(renderContext);
}

void drawMenu() {
    drawMenuScreen(0.8f, 1.0f, 0.7f);
    viewport(view_rect(VIEW_MENU));
    menu_draw(renderContext);
    viewport(view_rect(VIEW_MENUBUTTONS));
    menu_drawButtons(renderContext);
}

// Simulation always steps 1/60 s whatever the real frame time. In slow mode a second step runs if
// the world still exists after the first.
void simulate() {
    const vec3_t doi = wld_doi();
    const vec3_t poi = wld_poi();
    camera_setCOI(poi);
    // The camera pans to face the world's direction of interest.
    camera_forcePan(atan2f(doi.y, doi.x));
    light_setCOI(poi);
    // The light sits 14 units above the point of interest and looks at it.
    light_setPos(poi + vec3_t(0, 0, 14));
    camera_update(1.0f / 60);
    light_update(1.0f / 60);
    wld_update(1.0f / 60, true);
    if (slowMode && wld_created)
        wld_update(1.0f / 60, true);
    view_update(1.0f / 60);
    nfy_msg("frametick");
}

void drawGame(float dt) {
    // The light's projection size follows the camera distance, so the shadow map covers about what
    // the camera sees.
    light_setProjectionSize(camera_dist() * 0.5f, 1.0f, 44.0f);
    camera_getViewTransform(renderContext.camview);
    camera_getProjTransform(renderContext.camproj);
    light_getViewTransform(renderContext.lightview);
    light_getProjTransform(renderContext.lightproj);

    const rect_t world = view_rect(VIEW_WORLD);
    if (drawEnabled) {
        viewport(world);
        renderpass_world(mainProgram, renderContext);
        if (wld_created)
            wld_draw(renderContext);
        renderpass_edges(edgeProgram, renderContext);
        if (wld_created)
            wld_drawEdge(renderContext);

        glViewport(world.x + world.w - 22, world.y, 22, 22);
        tty_draw_fps(fps, renderContext);

        glUseProgram(hudProgram);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        viewport(view_rect(VIEW_LEVERS));
        hud_draw(renderContext);
        glEnable(GL_BLEND);
        const rect_t help = view_rect(VIEW_HELP);
        viewport(help);
        hud_drawHelp(renderContext);
        glViewport(help.w, help.y, help.w, help.h);
        hud_drawPanel(renderContext);
        viewport(view_rect(VIEW_CYCLIC));
        hud_drawCyclic(renderContext);
        viewport(view_rect(VIEW_ACCEL));
        hud_drawAccel(renderContext);
        viewport(view_rect(VIEW_STEER));
        hud_drawSteer(renderContext);
        // The pause button the player clicks: shown where it takes input.
        if (view_enabled[VIEW_PAUSE]) {
            glEnable(GL_BLEND);
            viewport(view_rect(VIEW_PAUSE));
            hud_drawPause(renderContext);
        }
    }

    // The end-game timer advances even when drawing is off, so a level still ends without output.
    if (timeSinceEndGame >= 0) {
        if (drawEnabled) {
            const int size = (int)(world.w * 0.25f);
            const int cx = (int)(world.x + world.w * 0.5f), cy = (int)(world.y + world.h * 0.5f);
            const int half = (int)(size * 0.5f);
            glUseProgram(hudProgram);
            glEnable(GL_BLEND);
            glViewport(cx - half, cy - half, size, size);
            hud_drawGameEnd(renderContext, gameWon);
        }
        timeSinceEndGame += dt;
    }
    // After 4 s the world is torn down and the menu returns, moved on to the next level after a
    // win.
    if (timeSinceEndGame > 4.0f) {
        wld_destroy();
        SoundEngineStop();
        if (gameWon)
            menu_nextLevel();
        setMenuActivation(true);
        timeSinceEndGame = -1;
    }

    if (view_enabled[VIEW_SCREEN]) {
        bool done;
        if (drawEnabled) {
            glUseProgram(hudProgram);
            glEnable(GL_BLEND);
            viewport(view_rect(VIEW_SCREEN));
        }
        // The tutorial advances even with drawing off, so it can finish in headless runs.
        done = tutor_draw(dt, renderContext, view_gamepadActive);
        if (drawEnabled) {
            const rect_t r = view_rect(VIEW_HELP);
            glViewport(r.x + r.w / 8, r.y + r.h / 4, r.w - 2 * (r.w / 8), r.h - 2 * (r.h / 4));
            glUseProgram(edgeProgram);
            glUniform4f(renderContext.edge_linecolourUniform, 0, 0, 0, 1);
            glUniform1f(renderContext.edge_fogintensityUniform, 0.0f);
            tty_draw_edge("tty", renderContext);
        }
        if (done)
            view_enabled[VIEW_SCREEN] = false;
    }

    // Gamepad help shows only when no end-game stamp and no tutorial cover the help area.
    if (drawEnabled && view_gamepadActive && timeSinceEndGame < 0 && !view_enabled[VIEW_SCREEN]) {
        viewport(view_rect(VIEW_HELP));
        glUseProgram(edgeProgram);
        glUniform4f(renderContext.edge_linecolourUniform, 1.0f, 0.8f, 0.2f, 1.0f);
        glUniform1f(renderContext.edge_fogintensityUniform, 0.0f);
        glLineWidth(2.0f);
        hud_drawHelpText(renderContext, view_cameraMode ? "camera" : wld_vehicleName());
    }
}
} // namespace

// Returns false at the first program that fails to load, and the programs loaded before it stay
// loaded.
bool ctrl_create(int w, int h, bool makeShadowFramebuffer) {
    if (virgin) {
        printf("OPTIMIZED build\n");
        printf("Built on %s at %s\n", __DATE__, __TIME__);
        nfy_obs_add("start", onStart);
        nfy_obs_add("restart", onRestart);
        nfy_obs_add("pause", onPause);
        nfy_obs_add("resume", onResume);
        nfy_obs_add("endGame", onEndGame);
        nfy_obs_add("settingsTouch", onSettingsTouch);
        nfy_obs_add("openSettings", onOpenSettings);
        view_init();
        hud_init();
        menu_init(&ctrl_filesPath);
        camera_init();
        virgin = false;
        synchronizeSettings(false);
    }
    const char* ext = (const char*)glGetString(GL_EXTENSIONS);
    // A substring test, so any extension name containing "_depth_texture" counts.
    supportsDepthTexture = ext && strstr(ext, "_depth_texture");
    printf("Does %s depth textures.\n", supportsDepthTexture ? "support" : "not support");
    printf("Does %s half float textures.\n", ext && strstr(ext, "_texture_half_float") ? "support" : "not support");

    if (!glpr_load("Hud", hudProgram, vsh_Hud, fsh_Hud, renderContext))
        return false;
    // With a shadow framebuffer the shadowed main program is used, otherwise the MainNS one. The
    // shadow program is chosen by depth-texture support.
    if (makeShadowFramebuffer) {
        if (!glpr_load("Main", mainProgram, vsh_Main, fsh_Main, renderContext))
            return false;
    } else if (!glpr_load("MainNS", mainProgram, vsh_MainNS, fsh_MainNS, renderContext)) {
        return false;
    }
    if (supportsDepthTexture) {
        if (!glpr_load("Shadow", shadowProgram, vsh_Shadow, fsh_Shadow, renderContext))
            return false;
    } else if (!glpr_load("ShadowNDT", shadowProgram, vsh_ShadowNDT, fsh_ShadowNDT, renderContext)) {
        return false;
    }
    if (!glpr_load("Edge", edgeProgram, vsh_Edge, fsh_Edge, renderContext))
        return false;
    printf("Hud program loaded as %d\n", hudProgram);
    printf("Main program loaded as %d\n", mainProgram);
    printf("Shadow program loaded as %d\n", shadowProgram);
    printf("Edge program loaded as %d\n", edgeProgram);

    surfaceW = w;
    surfaceH = h;
    view_setup(w, h);
    quad_init();
    tty_init();
    hud_load_resources();
    menu_load_resources();

    const rect_t r = view_rect(VIEW_WORLD);
    // The camera's aspect ratio comes from the world view, not from the whole surface.
    camera_setAspectRatio((float)r.w / (float)r.h, 0.1f, 150.0f);
    camera_minDist = 2.0f;
    camera_maxDist = 18.0f;
    light_init();
    setMenuActivation(true);
    if (makeShadowFramebuffer)
        shdw_createFramebuffer(supportsDepthTexture);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Models the database holds get buffers here; any left without one are drawn by WorldObj from
    // client-side arrays.
    printf("Loaded %d geometry VBOs\n", geomdb_load_vbos());
    return true;
}

// Skipped while the menu shows or drawing is off.
void ctrl_drawShadow() {
    if (view_enabled[VIEW_MENU] || !drawEnabled)
        return;
    renderpass_shadow(shadowProgram);
    if (wld_created)
        wld_drawShadow(renderContext);
    renderpass_end();
}

// lastSim stays 0 on settings and menu frames, since only the game path simulates.
void ctrl_drawFrame() {
    bool measured;
    const float dt = elapsed(measured);
    framepacing(measured, dt);
    lastSim = 0;

    if (view_enabled[VIEW_SETTINGS]) {
        if (drawEnabled)
            drawSettings();
    } else if (view_enabled[VIEW_MENU]) {
        if (drawEnabled)
            drawMenu();
    } else {
        const double t0 = monotonic();
        if (wld_created)
            simulate();
        lastSim = monotonic() - t0;
        drawGame(dt);
    }
}

// Maps pixel coordinates to -1..1 and offsets the hand slightly. On 1280 × 720, hh ≈ 0.178, so the
// quad is about as tall as it is wide.
void ctrl_drawPointer(float x, float y) {
    if (view_enabled[VIEW_SCREEN] || !drawEnabled)
        return;
    const rect_t r = view_rect(VIEW_SCREEN);
    viewport(r);
    glUseProgram(hudProgram);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const float hw = 0.1f, hh = 0.1f * (float)r.w / (float)r.h;
    const vec3_t p(2 * x / r.w - 1 + 0.025f, 2 * y / r.h - 1 - 0.8f * hh, 0);
    quad_draw("handr", renderContext, p, vec3_t(hw, 0, 0), vec3_t(0, hh, 0));
}

// Returns false only on the main menu, where back is left to the caller. Settings close back to
// the menu, and play pauses.
bool ctrl_onBack() {
    if (view_enabled[VIEW_SETTINGS]) {
        view_enabled[VIEW_SETTINGS] = false;
        menu_updateDescription();
        return true;
    }
    if (view_enabled[VIEW_MENU])
        return false;
    onPause("pause");
    return true;
}

void ctrl_pause() {
    if (!view_enabled[VIEW_MENU])
        onPause("pause");
}

// Settings open only from the menu.
void ctrl_openSettings() {
    if (view_enabled[VIEW_MENU])
        view_enabled[VIEW_SETTINGS] = true;
}

// The world is kept, not destroyed, so the level can be resumed after ctrl_create runs again.
void ctrl_destroy() {
    view_enabled[VIEW_SCREEN] = false;
    view_enabled[VIEW_SETTINGS] = false;
    // A running level is paused behind the menu; without a world there is nothing to resume.
    if (wld_created)
        menu_pausedLevelNr = menu_levelNr;
    quad_exit();
    txdb_clear();
    printf("Unloaded %d geometry VBOs\n", geomdb_unload_vbos());
    glDeleteProgram(mainProgram);
    glDeleteProgram(shadowProgram);
    glDeleteProgram(hudProgram);
    glDeleteProgram(edgeProgram);
    // Zeroed so the programs' old names are not reused.
    mainProgram = shadowProgram = hudProgram = edgeProgram = 0;
    shdw_destroyFramebuffer();
    SoundEngineStop();
}

// Resetting prvStamp makes the first frame on the new clock use 1/60 instead of a gap between two
// clocks.
void ctrl_setClock(double (*clock)()) {
    clockFn = clock;
    prvStamp = 0;
}
void ctrl_setDrawEnabled(bool on) { drawEnabled = on; }
double ctrl_lastSimSeconds() { return lastSim; }
bool ctrl_soundEnabled() { return soundEnabled; }
bool ctrl_slowMode() { return slowMode; }
int ctrl_fps() { return fps; }
float ctrl_timeSinceEndGame() { return timeSinceEndGame; }
bool ctrl_gameWon() { return gameWon; }
