// Level menu: selection, descriptions, buttons, progress.
#pragma once

#include "rendercontext.h"

enum { MENU_NUM_LEVELS = 16, MENU_NUM_ATTACHMENTS = 5 };

extern int menu_levelNr;
extern int menu_pausedLevelNr;

void menu_init(const char** filesPath);
void menu_load_resources();
void menu_updateDescription();
void menu_nextLevel();
void menu_draw(const rendercontext_t& rc);
void menu_drawEdge(const rendercontext_t& rc);
void menu_drawFPS(int fps, const rendercontext_t& rc);
void menu_drawButtons(const rendercontext_t& rc);
// "sandbox" for -1, the level's name for 0..15.
const char* menu_levelName(int nr);
bool menu_completed(int nr);
int menu_attachmentSelected();

// Textures of the quads issued by the last menu_drawButtons / menu_draw, in
// drawing order; returns their number (for tests and diagnostics).
int menu_lastButtonQuads(const char** tags, int max);
int menu_lastPictureQuads(const char** tags, int max);
