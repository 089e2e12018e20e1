#include "menu.h"
// placeholder body: replaced by the level menu
int menu_levelNr = 0;
int menu_pausedLevelNr = -1;
void menu_init(const char**) {}
void menu_load_resources() {}
void menu_updateDescription() {}
void menu_nextLevel() { if (menu_levelNr < 15) ++menu_levelNr; }
void menu_draw(const rendercontext_t&) {}
void menu_drawEdge(const rendercontext_t&) {}
void menu_drawFPS(int, const rendercontext_t&) {}
void menu_drawButtons(const rendercontext_t&) {}
const char* menu_levelName(int) { return "level"; }
bool menu_completed(int) { return false; }
int menu_attachmentSelected() { return 2; }
