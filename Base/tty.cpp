/*
 * Keeps a scrolling console as a fixed grid of characters and draws it, an FPS counter and free
 * strings as GL line segments from a built-in vector font. tty_write scrolls the grid and restarts
 * the timers that tty_update advances each frame. The newest line is then revealed left to right,
 * and the console hides itself 7 seconds after the last write. Each draw function refills its own
 * static vertex buffer in clip coordinates, stopping at the first glyph that does not fit, and
 * draws it from client memory.
 */
#include "tty.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstring>

#include "nfy.h"

namespace {

// Line font for the characters '0' (48) to '_' (95): glyph i uses the points
// fntdelimeters[i] .. fntdelimeters[i + 1] - 1, taken in pairs as segments, on a
// grid -2..2 centred on the cell.
const int FNT_FIRST = 48;
// Glyphs cover codes 48..95 only; glyph() rejects anything else, so lower-case letters draw
// nothing.
const int FNT_COUNT = 48;

// clang-format off
const int fntdelimeters[49] = {
    0, 8, 10, 18, 28, 34, 46, 54, 58, 72, 80, 88, 88, 92, 92, 96, 106, 106, 114, 126, 136, 148, 160, 170, 180, 190,
    200, 208, 218, 222, 230, 236, 252, 260, 270, 278, 286, 292, 298, 302, 310, 322, 328, 334, 340, 342, 348, 352,
    354,
};

const float fntdata[708] = {
    // `0`
    -1, 2, 1, 2, 1, 2, 2, -2, 2, -2, -2, -2, -2, -2, -1, 2,
    // `1`
    0, 2, 0, -2,
    // `2`
    -2, 2, 2, 0, 2, 0, -2, 0, -2, 0, -2, -2, -2, -2, 2, -2,
    // `3`
    -2, 2, 0, 2, 0, 2, 0, 0, 0, 0, 2, 0, 2, 0, 2, -2, 2, -2, -2, -2,
    // `4`
    -2, 2, -2, 0, -2, 0, 2, 0, 2, 0, 2, -2,
    // `5`
    2, 2, -2, 2, -2, 2, -2, 0, -2, 0, 2, 0, 2, 0, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2,
    // `6`
    0, 2, -2, -2, -2, -2, 2, -2, 2, -2, 1, 0, 1, 0, -1, 0,
    // `7`
    -2, 2, 2, 2, 2, 2, 0, -2,
    // `8`
    -2, 0, -2, -2, -2, -2, 2, -2, 2, -2, 2, 0, 2, 0, -1, 0, -1, 0, -1, 2, -1, 2, 1, 2, 1, 2, 1, 0,
    // `9`
    0, -2, 2, 2, 2, 2, -2, 2, -2, 2, -1, 0, -1, 0, 1, 0,
    // `:`
    0, -2, 1, -2, 1, -2, 1, -1, 1, -1, 0, -1, 0, -1, 0, -2,
    // `;`: none
    // `<`
    1, 2, -1, 0, -1, 0, 1, -2,
    // `=`: none
    // `>`
    -1, 2, 1, 0, 1, 0, -1, -2,
    // `?`
    -2, 1, -1, 2, -1, 2, 1, 2, 1, 2, 2, 1, 2, 1, 0, -1, 0, -1, 0, -2,
    // at sign (code 64): none
    // `A`
    -2, -2, 0, 2, 0, 2, 2, -2, 2, -2, 1, 0, 1, 0, -1, 0,
    // `B`
    -2, 0, 1, 0, 1, 0, 0, 2, 0, 2, -2, 2, -2, 2, -2, -2, -2, -2, 2, -2, 2, -2, 1, 0,
    // `C`
    2, 2, 0, 2, 0, 2, -2, 1, -2, 1, -2, -1, -2, -1, 0, -2, 0, -2, 2, -2,
    // `D`
    -2, 2, -2, -2, -2, -2, 1, -2, 1, -2, 2, -1, 2, -1, 2, 1, 2, 1, 1, 2, 1, 2, -2, 2,
    // `E`
    1, 2, -2, 2, -2, 2, -2, 0, -2, 0, 0, 0, 0, 0, -2, 0, -2, 0, -2, -2, -2, -2, 2, -2,
    // `F`
    -2, -2, -2, 0, -2, 0, 0, 0, 0, 0, -2, 0, -2, 0, -2, 2, -2, 2, 2, 2,
    // `G`
    2, 2, -2, 1, -2, 1, -2, -2, -2, -2, 2, -2, 2, -2, 2, 0, 2, 0, 0, 0,
    // `H`
    -2, 2, -2, -2, -2, -2, -2, 0, -2, 0, 2, 0, 2, 0, 2, 2, 2, 2, 2, -2,
    // `I`
    -1, 2, 1, 2, 1, 2, 0, 2, 0, 2, 0, -2, 0, -2, 1, -2, 1, -2, -1, -2,
    // `J`
    2, 2, 2, -1, 2, -1, 1, -2, 1, -2, -1, -2, -1, -2, -2, -1,
    // `K`
    -2, 2, -2, -2, -2, -2, -2, 0, -2, 0, 0, 2, 0, 2, -2, 0, -2, 0, 2, -2,
    // `L`
    -2, 2, -2, -2, -2, -2, 2, -2,
    // `M`
    -2, -2, -2, 2, -2, 2, 0, 0, 0, 0, 2, 2, 2, 2, 2, -2,
    // `N`
    -2, -2, -2, 2, -2, 2, 2, -2, 2, -2, 2, 2,
    // `O`
    -1, 2, 1, 2, 1, 2, 2, 1, 2, 1, 2, -1, 2, -1, 1, -2, 1, -2, -1, -2, -1, -2, -2, -1, -2, -1, -2, 1, -2, 1, -1, 2,
    // `P`
    -2, -2, -2, 2, -2, 2, 2, 2, 2, 2, 2, 1, 2, 1, -2, 0,
    // `Q`
    1, -1, 2, -2, 2, -2, 2, 2, 2, 2, -2, 2, -2, 2, -2, -2, -2, -2, 2, -2,
    // `R`
    -2, -2, -2, 2, -2, 2, 2, 0, 2, 0, -2, 0, -2, 0, 2, -2,
    // `S`
    2, 2, -2, 0, -2, 0, 2, 0, 2, 0, 2, -2, 2, -2, -2, -2,
    // `T`
    -2, 2, 2, 2, 2, 2, 0, 2, 0, 2, 0, -2,
    // `U`
    -2, 2, -2, -2, -2, -2, 2, -2, 2, -2, 2, 2,
    // `V`
    -2, 2, 0, -2, 0, -2, 2, 2,
    // `W`
    -2, 2, -1, -2, -1, -2, 0, 0, 0, 0, 1, -2, 1, -2, 2, 2,
    // `X`
    -2, 2, 2, -2, 2, -2, 0, 0, 0, 0, 2, 2, 2, 2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2,
    // `Y`
    -2, 2, 0, 0, 0, 0, 2, 2, 2, 2, -2, -2,
    // `Z`
    -2, 2, 2, 2, 2, 2, -2, -2, -2, -2, 2, -2,
    // `[`
    1, 2, -1, 2, -1, 2, -1, -2, -1, -2, 1, -2,
    // `\`
    -2, 2, 2, -2,
    // `]`
    -1, 2, 1, 2, 1, 2, 1, -2, 1, -2, -1, -2,
    // `^`
    -1, 1, 0, 2, 0, 2, 1, 1,
    // `_`
    -2, -2, 2, -2,
};
// clang-format on

char lines[TTY_LINES][TTY_COLS];
float outputCompletion = 0;
// Seconds since the last tty_write; starting at 1000 keeps the console hidden until the first
// write.
float timeSinceWrite = 1000;
bool autoHidden = true;

// One buffer per service, reused every call: (x, y, 0, 1) in clip coordinates.
enum { CONSOLE_VERTS = 1536, FPS_VERTS = 32, STRING_VERTS = 320 };
// Each vertex takes 4 floats, so 1536 vertices fill 6144 floats, and a glyph of np points uses np
// vertices.
float consoleBuf[CONSOLE_VERTS * 4];
float fpsBuf[FPS_VERTS * 4];
float stringBuf[STRING_VERTS * 4];
int consoleCount = 0;
int fpsCount = 0;
int stringCount = 0;

const mat44_t identityMat;

void onTTY(const char*) {}

// Points of character c, or none for characters without a glyph.
int glyph(char c, const float** pts) {
    // Going through unsigned char sends bytes above 127 above 95 instead of below 0. For example,
    // '1' (49) gives i = 1.
    const int i = (unsigned char)c - FNT_FIRST;
    if (i < 0 || i >= FNT_COUNT)
        return 0;
    *pts = fntdata + 2 * fntdelimeters[i];
    // A count of points, even for every glyph in the table since the points pair into GL_LINES
    // segments, and zero for a character with no strokes.
    return fntdelimeters[i + 1] - fntdelimeters[i];
}

// Appends a whole glyph centred at (cx, cy), glyph units scaled by (sx, sy) after
// the division by 6. A glyph that does not fit is left out (and so is the rest of
// the text, as the caller stops): text is cut, buffers are never overrun.
bool emit(float* buf, int cap, int& n, char c, float cx, float cy, float sx, float sy) {
    const float* pts = nullptr;
    const int np = glyph(c, &pts);
    if (np == 0)
        return true;
    if (n + np > cap)
        return false;
    for (int k = 0; k < np; ++k) {
        float* v = buf + 4 * (n + k);
        // Dividing by 6 puts grid -2..2 at -1/3..1/3 of the scale. With sx = 2/37, a point at x =
        // 2 lands 2/111 right of cx, which leaves a gap between neighbouring cells.
        v[0] = cx + (pts[2 * k] / 6) * sx;
        v[1] = cy + (pts[2 * k + 1] / 6) * sy;
        v[2] = 0;
        v[3] = 1;
    }
    n += np;
    return true;
}

void drawLines(const float* buf, int n, const rendercontext_t& rc) {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // With buffer 0 bound, the pointer is a client memory address; stride 16 is the 4 floats of a
    // vertex.
    glVertexAttribPointer(ATTRIB_VERTEX, 4, GL_FLOAT, GL_FALSE, 16, buf);
    glEnableVertexAttribArray(ATTRIB_VERTEX);
    // The identity passes clip coordinates through unchanged. The location belongs to the edge
    // program, so that program must be in use.
    glUniformMatrix4fv(rc.edge_mcvpUniform, 1, GL_FALSE, identityMat.data);
    glDrawArrays(GL_LINES, 0, n);
    glDisableVertexAttribArray(ATTRIB_VERTEX);
}

} // namespace

bool tty_init() {
    tty_reset();
    // ctrl_create runs on every new surface: keep a single registration.
    nfy_obs_rmv("TTY", onTTY);
    return nfy_obs_add("TTY", onTTY);
}

void tty_reset() {
    tty_clear();
    timeSinceWrite = 1000;
    autoHidden = true;
}

void tty_clear() { memset(lines, ' ', sizeof(lines)); }

void tty_write(const char* s) {
    memmove(lines[0], lines[1], (TTY_LINES - 1) * TTY_COLS);
    memset(lines[TTY_LINES - 1], ' ', TTY_COLS);
    // Longer text is cut at TTY_COLS. The row has no terminator, since it is always read by column
    // count.
    for (int i = 0; i < TTY_COLS && s[i]; ++i)
        lines[TTY_LINES - 1][i] = s[i];
    outputCompletion = 0;
    timeSinceWrite = 0;
    autoHidden = false;
}

void tty_update(float dt) {
    timeSinceWrite += dt;
    if (timeSinceWrite > 7.0f)
        autoHidden = true;
    // At 0.5 per second, the newest line is fully revealed after 2 seconds.
    outputCompletion += dt * 0.5f;
}

void tty_draw_edge(const char*, const rendercontext_t& rc) {
    consoleCount = 0;
    if (autoHidden)
        return;
    // With outputCompletion at 0.25 and 40 columns, 10 characters of the last line are shown.
    const long revealed = lroundf(outputCompletion * TTY_COLS);
    bool room = true;
    for (int l = 0; l < TTY_LINES && room; ++l)
        for (int x = 0; x < TTY_COLS && room; ++x) {
            // Only the last line is typed out; this break ends its column loop once x reaches
            // revealed.
            if (l == TTY_LINES - 1 && !(revealed > x))
                break;
            // Cells are 2/37 wide. Column 0 centres at -36/37, half a cell in from the left edge,
            // and each further column is 2/37 to the right.
            const float cx = -36.0f / 37 + x * 2.0f / 37;
            const float cy = -0.75f + (3 - l) * 0.5f;
            room = emit(consoleBuf, CONSOLE_VERTS, consoleCount, lines[l][x], cx, cy, 2.0f / 37, 0.5f);
        }
    if (consoleCount == 0)
        return;
    glDisable(GL_DEPTH_TEST);
    glLineWidth(2);
    drawLines(consoleBuf, consoleCount, rc);
    glEnable(GL_DEPTH_TEST);
}

void tty_draw_fps(int fps, const rendercontext_t& rc) {
    fpsCount = 0;
    if (fps < 0 || fps > 99)
        return;
    const char digits[2] = {(char)('0' + fps / 10), (char)('0' + fps % 10)};
    for (int k = 0; k < 2; ++k)
        emit(fpsBuf, FPS_VERTS, fpsCount, digits[k], k - 0.5f, 0, 1, 2);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(1);
    glUniform4f(rc.edge_linecolourUniform, 0.8f, 1.0f, 0.7f, 1.0f);
    drawLines(fpsBuf, fpsCount, rc);
}

void tty_draw_string(const char* str, const rendercontext_t& rc, vec3_t pos, vec3_t sz, const char* align) {
    stringCount = 0;
    const int len = (int)strlen(str);
    const float charw = sz.x, charh = sz.y;
    float x0 = pos.x;
    // Right alignment ends the text at pos.x and centre alignment puts its middle there; any other
    // align, or null, starts the text at pos.x.
    if (align && strcmp(align, "right") == 0)
        x0 -= len * charw;
    else if (align && strcmp(align, "center") == 0)
        x0 -= len * 0.5f * charw;
    for (int x = 0; x < len; ++x)
        if (!emit(stringBuf, STRING_VERTS, stringCount, str[x], x0 + x * charw + 0.5f * charw, pos.y + 0.5f * charh,
                  charw, charh))
            break;
    glDisable(GL_DEPTH_TEST);
    drawLines(stringBuf, stringCount, rc);
}

void tty_getLine(int l, char out[TTY_COLS + 1]) {
    // Copies the row and adds the terminator the grid lacks; out needs TTY_COLS + 1 bytes.
    memcpy(out, lines[l], TTY_COLS);
    out[TTY_COLS] = 0;
}

bool tty_hidden() { return autoHidden; }
// Each count comes from the latest draw of its kind. Every draw resets its count first, so a
// hidden console reports 0.
int tty_lastConsoleVertexCount() { return consoleCount; }
int tty_lastFpsVertexCount() { return fpsCount; }
int tty_lastStringVertexCount() { return stringCount; }
const float* tty_lastStringVertices() { return stringBuf; }
const float* tty_lastConsoleVertices() { return consoleBuf; }
const float* tty_lastFpsVertices() { return fpsBuf; }
