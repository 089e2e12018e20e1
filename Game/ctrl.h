// Game controller: owns the screens, creates everything, paces and draws frames.
#pragma once

extern const char* ctrl_filesPath;

bool ctrl_create(int w, int h, bool makeShadowFramebuffer);
void ctrl_drawShadow();
void ctrl_drawFrame();
void ctrl_drawPointer(float x, float y);
bool ctrl_onBack();
void ctrl_pause();
void ctrl_destroy();
// Opens the settings screen (from the menu's settings button or a key).
void ctrl_openSettings();

// Frame clock: the runner drives the controller with a fixed clock for
// repeatable runs; null restores the monotonic clock.
void ctrl_setClock(double (*clock)());
// With drawing off, frames still simulate but issue no GL calls (headless runs).
void ctrl_setDrawEnabled(bool on);
// Wall time of the last frame's simulation, in seconds.
double ctrl_lastSimSeconds();

// State readers for the host, the runner and tests.
bool ctrl_soundEnabled();
bool ctrl_slowMode();
int ctrl_fps();
float ctrl_timeSinceEndGame();
bool ctrl_gameWon();
