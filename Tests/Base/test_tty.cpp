// The text console, the frame counter and free text: state, vertices and pixels.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>

#include "glfixture.h"
#include "nfy.h"
#include "renderhelpers.h"
#include "tty.h"

namespace {

// Exercises the text console. tty_write stores lines, tty_update advances time so the newest line
// is typed out and the console hides after inactivity, and tty_draw_edge, tty_draw_fps and
// tty_draw_string build line vertices. The tests inspect each call's last vertex array and count.
// SetUp loads the Edge program with a white line colour and no fog, draws to the default
// framebuffer over the whole surface and calls tty_init. TearDown calls tty_reset, so each test
// starts hidden and empty. Expected counts are sums of the per-glyph point counts given by the
// constants below, and each point takes four floats.
struct TtyTest : GLTest {
    rendercontext_t rc;
    GLuint prog = 0;
    void SetUp() override {
        prog = loadProgram("Edge", vsh_Edge, fsh_Edge, rc);
        glUseProgram(prog);
        glUniform4f(rc.edge_linecolourUniform, 1, 1, 1, 1);
        glUniform1f(rc.edge_fogintensityUniform, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        int w, h;
        useWholeSurface(w, h);
        tty_init();
    }
    void TearDown() override {
        tty_reset();
        glUseProgram(0);
        glDeleteProgram(prog);
    }
    // The count reports the most recent draw, so a draw has to happen first.
    int consoleVerts() {
        tty_draw_edge("tty", rc);
        return tty_lastConsoleVertexCount();
    }
};

// The buffer holds TTY_COLS characters plus the terminator that tty_getLine writes.
std::string line(int l) {
    char buf[TTY_COLS + 1];
    tty_getLine(l, buf);
    return buf;
}

// Builds the stored form of a line: the text followed by spaces up to TTY_COLS.
std::string padded(const std::string& s) { return s + std::string(TTY_COLS - s.size(), ' '); }

// Glyph sizes in points, from the font table.
const int A = 8, B = 12, C = 10, O = 16, ZERO = 8, SEVEN = 4;

} // namespace

TEST_F(TtyTest, StartsHiddenAndEmpty) {
    EXPECT_TRUE(tty_hidden());
    for (int l = 0; l < TTY_LINES; ++l)
        EXPECT_EQ(line(l), padded(""));
    EXPECT_EQ(consoleVerts(), 0);
}

TEST_F(TtyTest, InitTwiceRegistersOnce) {
    const int n = nfy_num_observers();
    EXPECT_TRUE(tty_init());
    EXPECT_EQ(nfy_num_observers(), n);
}

TEST_F(TtyTest, NewestLineIsTypedOutOverTwoSeconds) {
    tty_write("ABC");
    EXPECT_FALSE(tty_hidden());
    EXPECT_EQ(consoleVerts(), 0);
    tty_update(0.1f); // round(0.05 * 37) = 2 characters
    EXPECT_EQ(consoleVerts(), A + B);
    // After 2 s in total the whole of "ABC" is typed out.
    tty_update(1.9f);
    EXPECT_EQ(consoleVerts(), A + B + C);
    // Older lines are shown whole at once.
    tty_write("O");
    EXPECT_EQ(consoleVerts(), A + B + C);
}

TEST_F(TtyTest, ScrollsKeepsFourLinesAndCutsLongText) {
    for (const char* s : {"1", "2", "3", "4", "5"})
        tty_write(s);
    EXPECT_EQ(line(0), padded("2"));
    EXPECT_EQ(line(3), padded("5"));
    const std::string forty = "0123456789012345678901234567890123456789";
    tty_write(forty.c_str());
    // The 40 characters are cut to 37, the full width of a line, with no padding.
    EXPECT_EQ(line(3), forty.substr(0, 37));
    EXPECT_EQ(line(2), padded("5"));
    tty_clear();
    EXPECT_EQ(line(3), padded(""));
    EXPECT_FALSE(tty_hidden()); // clearing does not hide
}

TEST_F(TtyTest, CellsWithoutGlyphsStillTakeTheirPlace) {
    tty_write("A B");
    tty_update(2);
    EXPECT_EQ(consoleVerts(), A + B);
    const float* v = tty_lastConsoleVertices();
    // Bottom line, cell 0 and cell 2; glyph points (-2,-2) for A and (-2,0) for B.
    EXPECT_FLOAT_EQ(v[0], -36.0f / 37 + (-2.0f / 6) * 2 / 37);
    // Cell 0's centre is at -36/37 because each of the 37 cells is 2/37 wide, and a glyph unit is
    // a sixth of the cell. In y the bottom line's centre is -0.75 and a glyph unit is 0.5/6.
    EXPECT_FLOAT_EQ(v[1], -0.75f + (-2.0f / 6) * 0.5f);
    // The space has no glyph but still advances the cursor, so B sits two cell widths, 4/37, to
    // the right.
    EXPECT_FLOAT_EQ(v[4 * A], -36.0f / 37 + 2 * 2.0f / 37 + (-2.0f / 6) * 2 / 37);
    EXPECT_FLOAT_EQ(v[4 * A + 1], -0.75f);
    // The third and fourth floats of every point are 0 and 1.
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[3], 1);
    tty_write("lower case; = @ ~");
    tty_update(2);
    EXPECT_EQ(consoleVerts(), A + B); // only the line above still draws
}

TEST_F(TtyTest, HidesAfterSevenSecondsWithoutWrites) {
    tty_write("A");
    tty_update(7.0f);
    // At exactly 7 s the console still shows; it hides only once the idle time goes past 7 s.
    EXPECT_FALSE(tty_hidden());
    EXPECT_EQ(consoleVerts(), A);
    tty_update(0.01f);
    EXPECT_TRUE(tty_hidden());
    EXPECT_EQ(consoleVerts(), 0);
    tty_write("A");
    EXPECT_FALSE(tty_hidden());
    tty_reset();
    EXPECT_TRUE(tty_hidden());
}

TEST_F(TtyTest, FullConsoleOfTheWidestGlyphIsCutToItsBuffer) {
    const std::string os(37, 'O');
    for (int i = 0; i < 4; ++i)
        tty_write(os.c_str());
    tty_update(2);
    // Four lines of 37 'O' would need 148 × 16 = 2368 points; the buffer takes 96 × 16 = 1536.
    EXPECT_EQ(consoleVerts(), 1536); // 96 whole glyphs; the rest is cut
    std::string many(60, 'O');
    tty_draw_string(many.c_str(), rc, vec3_t(-1, 0, 0), vec3_t(0.03f, 0.1f, 0), "left");
    // Free text is cut as well: 320 points are 20 whole 'O' glyphs out of 60.
    EXPECT_EQ(tty_lastStringVertexCount(), 320);
}

TEST_F(TtyTest, FrameRateDigits) {
    struct Case {
        int fps, verts;
    };
    // Values are shown as two digits: 7 as "07", 70 as "70" and 0 as "00", while 100 and -1 draw
    // nothing.
    const Case cases[] = {{7, ZERO + SEVEN}, {70, SEVEN + ZERO}, {100, 0}, {-1, 0}, {0, 2 * ZERO}};
    for (const Case& c : cases) {
        tty_draw_fps(c.fps, rc);
        EXPECT_EQ(tty_lastFpsVertexCount(), c.verts) << c.fps;
    }
    tty_draw_fps(7, rc);
    const float* v = tty_lastFpsVertices();
    // '0' starts at (-1, 2) in digit cell 0; '7' at (-2, 2) in cell 1.
    EXPECT_FLOAT_EQ(v[0], -1.0f / 6 - 0.5f);
    // Digit cell 0 is centred at x = -0.5 and cell 1 at +0.5, and a glyph unit is 1/6 in x and 2/6
    // in y.
    EXPECT_FLOAT_EQ(v[1], 2 * 2.0f / 6);
    EXPECT_FLOAT_EQ(v[4 * ZERO], -2.0f / 6 + 0.5f);
    GLfloat colour[4];
    glGetUniformfv(prog, rc.edge_linecolourUniform, colour);
    // The fps digits set their own line colour and leave the depth test disabled.
    EXPECT_FLOAT_EQ(colour[0], 0.8f);
    EXPECT_FLOAT_EQ(colour[1], 1.0f);
    EXPECT_FLOAT_EQ(colour[2], 0.7f);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(TtyTest, FreeTextAlignment) {
    struct Case {
        const char* align;
        float firstCellLeft;
    };
    // "AB", cells 0.1 wide, pos.x = 0.
    const Case cases[] = {{"center", -0.1f}, {"right", -0.2f}, {"left", 0}, {nullptr, 0}};
    for (const Case& c : cases) {
        tty_draw_string("AB", rc, vec3_t(0, 0.2f, 0), vec3_t(0.1f, 0.3f, 0), c.align);
        ASSERT_EQ(tty_lastStringVertexCount(), A + B);
        const float* v = tty_lastStringVertices();
        // A's first point (-2, -2) from its cell centre.
        EXPECT_NEAR(v[0], c.firstCellLeft + 0.05f - (2.0f / 6) * 0.1f, 1e-6) << (c.align ? c.align : "null");
        // Whatever the alignment, the line's y centre is pos.y plus half the cell height, 0.2 +
        // 0.15, and a glyph unit in y is 0.3/6.
        EXPECT_NEAR(v[1], 0.2f + 0.15f - (2.0f / 6) * 0.3f, 1e-6);
        // B's first point (-2, 0) one cell to the right.
        EXPECT_NEAR(v[4 * A], c.firstCellLeft + 0.15f - (2.0f / 6) * 0.1f, 1e-6);
    }
}

TEST_F(TtyTest, ConsoleDrawsItsLinesIntoTheViewport) {
    int w, h;
    useWholeSurface(w, h);
    glEnable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    tty_write("HELLO");
    tty_write("");
    tty_write("");
    tty_write("");
    tty_update(2);
    tty_draw_edge("tty", rc);
    // tty_draw_edge turns the depth test off while drawing and turns it back on afterwards.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)); // restored
    auto lit = [](Rgba p) { return p.r > 100; };
    // Line 0 is the top quarter of the viewport and starts at the left edge.
    static unsigned char px[256 * 256 * 4];
    ASSERT_LE(w * h, 256 * 256);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px);
    int top = 0, rest = 0, right = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = px + 4 * (y * w + x);
            if (!lit(Rgba{p[0], p[1], p[2], p[3]}))
                continue;
            if (y >= h * 3 / 4)
                ++top;
            else
                ++rest;
            // "HELLO" takes the first 5 of 37 columns, so no lit pixel should lie past 6/37 of the
            // width (x = 12 when w = 74).
            if (x > w * 6 / 37)
                ++right;
        }
    EXPECT_GT(top, 30);
    EXPECT_EQ(rest, 0);
    EXPECT_EQ(right, 0);
}
