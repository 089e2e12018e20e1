#include "tty.h"
#include <cstring>
// placeholder body: replaced by the text console implementation
bool tty_init() { return true; }
void tty_reset() {}
void tty_clear() {}
void tty_write(const char*) {}
void tty_update(float) {}
void tty_draw_edge(const char*, const rendercontext_t&) {}
void tty_draw_fps(int, const rendercontext_t&) {}
void tty_draw_string(const char*, const rendercontext_t&, vec3_t, vec3_t, const char*) {}
void tty_getLine(int, char out[TTY_COLS + 1]) { memset(out, ' ', TTY_COLS); out[TTY_COLS] = 0; }
bool tty_hidden() { return true; }
int tty_lastConsoleVertexCount() { return 0; }
int tty_lastFpsVertexCount() { return 0; }
int tty_lastStringVertexCount() { return 0; }
const float* tty_lastStringVertices() { return nullptr; }
