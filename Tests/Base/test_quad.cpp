// Textured quads drawn with the HUD program and read back from the framebuffer.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "glfixture.h"
#include "quad.h"
#include "renderhelpers.h"
#include "txdb.h"

namespace {

// Draws textured quads with quad_draw and the HUD program onto the default framebuffer, then reads
// the pixels back to check them. SetUp loads the program and takes the "red" and "green" textures
// from the testtex_ok library through txdb_load. It then calls quad_init and clears the whole
// surface to opaque black with depth test, blending and culling off, so each pixel is either a
// texture colour or black. TearDown works in reverse order: quad_exit, then txdb_clear with its
// stdout report swallowed, then the program is deleted.
struct QuadTest : GLTest {
    rendercontext_t rc;
    GLuint prog = 0;
    GLuint redTex = 0, greenTex = 0;
    int w = 0, h = 0;

    void SetUp() override {
        prog = loadProgram("Hud", vsh_Hud, fsh_Hud, rc);
        glUseProgram(prog);
        const char* names[] = {"red", "green"};
        unsigned int values[2] = {0, 0};
        // Both names must resolve; if one is missing the fatal assertion skips the test body, so
        // redTex and greenTex are never used as 0.
        ASSERT_EQ(txdb_load("", "testtex_ok", names, values, 2), 2);
        redTex = values[0];
        greenTex = values[1];
        quad_init();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // w and h receive the surface size that every pixel count and sample position below is
        // derived from.
        useWholeSurface(w, h);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override {
        quad_exit();
        testing::internal::CaptureStdout();
        txdb_clear();
        testing::internal::GetCapturedStdout();
        glUseProgram(0);
        glDeleteProgram(prog);
    }
};

// Only the colour channels are compared, and exactly; alpha is ignored.
bool isRed(Rgba p) { return p.r == 255 && p.g == 0 && p.b == 0; }
bool isGreen(Rgba p) { return p.r == 0 && p.g == 255 && p.b == 0; }
bool isBlack(Rgba p) { return p.r == 0 && p.g == 0 && p.b == 0; }

} // namespace

TEST_F(QuadTest, InitAndExitAreIdempotent) {
    const GLint word = 0;
    quad_init(); // a second init makes no second buffer
    GLuint probe = 0;
    // probe is generated while the quad buffer still exists, so it cannot share that buffer's
    // name.
    glGenBuffers(1, &probe);
    glBindBuffer(GL_ARRAY_BUFFER, probe);
    quad_exit();
    // The buffer name freed by the first exit may be handed out again; a second
    // exit must not delete that one.
    GLuint reused = 0;
    // After the first exit the quad's name is free, and glGenBuffers may return it here as reused.
    glGenBuffers(1, &reused);
    glBindBuffer(GL_ARRAY_BUFFER, reused);
    glBufferData(GL_ARRAY_BUFFER, 4, &word, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    quad_exit();
    // Both buffers must survive the second quad_exit: it must not delete a name the quad no longer
    // owns.
    EXPECT_TRUE(glIsBuffer(reused));
    EXPECT_TRUE(glIsBuffer(probe));
    glDeleteBuffers(1, &reused);
    glDeleteBuffers(1, &probe);
}

TEST_F(QuadTest, UnitMapCoversTheWholeViewport) {
    quad_draw("red", rc, vec3_t(0, 0, 0), vec3_t(1, 0, 0), vec3_t(0, 1, 0));
    // With the origin at the centre and unit axes every pixel is red; on a 64 by 64 surface that
    // is 4096 pixels.
    EXPECT_EQ(countPixels(w, h, isRed), w * h);
    GLint bound = 0;
    // quad_draw leaves its texture bound, and that binding must be the name txdb handed out for
    // "red".
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ((GLuint)bound, redTex);
}

TEST_F(QuadTest, HalfScaleShiftedFillsTheUpperRightQuarter) {
    quad_draw("green", rc, vec3_t(0.5f, 0.5f, 0), vec3_t(0.5f, 0, 0), vec3_t(0, 0.5f, 0));
    // Half-size axes shifted by half cover the upper right quarter; on a 64 by 64 surface that is
    // 1024 green pixels.
    EXPECT_EQ(countPixels(w, h, isGreen), w * h / 4);
    // Samples sit at least one pixel inside the quarter and two pixels outside it, so edge
    // rasterisation never decides a result.
    for (int y : {h / 2 + 1, h - 1})
        for (int x : {w / 2 + 1, w - 1})
            EXPECT_TRUE(isGreen(readPixel(x, y))) << x << "," << y;
    for (auto xy : {std::pair<int, int>{w / 2 - 2, h - 1}, {w - 1, h / 2 - 2}, {0, 0}})
        EXPECT_TRUE(isBlack(readPixel(xy.first, xy.second)));
}

TEST_F(QuadTest, OrientationMirrorAndRotation) {
    // Give the red texture a left (red) and right (green) half to see its orientation.
    const unsigned char px[8] = {255, 0, 0, 255, 0, 255, 0, 255};
    glBindTexture(GL_TEXTURE_2D, redTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);

    struct Case {
        vec3_t rotx, roty;
        bool leftRed, bottomRed;
    };
    // c and s are the cosine and sine of the quarter turn.
    const float c = 0, s = 1; // a quarter turn: a = pi / 2
    const Case cases[] = {
        {vec3_t(1, 0, 0), vec3_t(0, 1, 0), true, false},   // upright
        {vec3_t(-1, 0, 0), vec3_t(0, 1, 0), false, false}, // negative width mirrors it
        {vec3_t(c, -s, 0), vec3_t(s, c, 0), false, true},  // turned counter-clockwise: left edge at the bottom
    };
    for (const Case& k : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        quad_draw("red", rc, vec3_t(0, 0, 0), k.rotx, k.roty);
        if (k.bottomRed) {
            // After the turn the red texel lies at the bottom of the middle column and the green
            // one at the top.
            EXPECT_TRUE(isRed(readPixel(w / 2, 1)));
            EXPECT_TRUE(isGreen(readPixel(w / 2, h - 2)));
        } else {
            // Upright gives red on the left and green on the right; the mirrored case swaps them,
            // so the left edge reads green.
            EXPECT_EQ(isRed(readPixel(1, h / 2)), k.leftRed);
            EXPECT_EQ(isGreen(readPixel(w - 2, h / 2)), k.leftRed);
            EXPECT_EQ(isGreen(readPixel(1, h / 2)), !k.leftRed);
        }
    }
}

TEST_F(QuadTest, UnknownTagKeepsThePreviousTexture) {
    // The texture bound before the call is green; an unknown tag must leave it bound, so the quad
    // draws green.
    glBindTexture(GL_TEXTURE_2D, greenTex);
    testing::internal::CaptureStdout();
    quad_draw("nothere", rc, vec3_t(0, 0, 0), vec3_t(1, 0, 0), vec3_t(0, 1, 0));
    const std::string out = testing::internal::GetCapturedStdout();
    // The whole captured output is compared, so quad_draw may print nothing besides this error
    // line.
    EXPECT_EQ(out, "ERR Texture 'nothere' not stored in txdb.\n");
    EXPECT_TRUE(isGreen(readPixel(w / 2, h / 2)));
}
