// Level menu: selection, descriptions, buttons, progress.
#pragma once

#include "rendercontext.h"

enum { MENU_NUM_LEVELS = 16 };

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
const char* menu_levelName(int nr);
bool menu_completed(int nr);
int menu_attachmentSelected();
