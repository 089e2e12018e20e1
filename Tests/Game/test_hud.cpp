// HUD controls: lever messages with the inverted-levers preference, the
// vehicle table, and where the drawn controls end up (GL read-back).
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "glfixture.h"
#include "glpr.h"
#include "hud.h"
#include "nfy.h"
#include "quad.h"
#include "shadersources.h"
#include "txdb.h"
#include "view.h"

namespace {
// Tests the HUD's lever state and its drawing. The first suite sends lever, steer and
// vehicleSwitch messages through nfy_msg and records every cranecontrol message the HUD posts
// back, checking tags, values, inversion and clamping; it also drives a touch drag through the
// view layer. The second suite draws the HUD into an offscreen 320 by 256 texture framebuffer with
// the Hud program and compares pixels read back for different lever settings. Both suites reset
// the HUD before and after each test with hud_reset and a switch to the truck.
std::vector<std::string> posted;
void record(const char* msg) { posted.push_back(msg); }

void resetHud() {
    // Inversion is switched off before the reset, so no test inherits it.
    hud_invertedLevers = false;
    hud_reset();
    nfy_msg("vehicleSwitch vehicle=truck"); // also clears grip flags of earlier vehicles
}

struct HudTest : ::testing::Test {
    void SetUp() override {
        hud_init();
        resetHud();
        // The observer is added after resetHud, so messages caused by the reset are not recorded.
        nfy_obs_add("cranecontrol", record);
        posted.clear();
    }
    void TearDown() override {
        // It is removed before the final reset for the same reason.
        nfy_obs_rmv("cranecontrol", record);
        resetHud();
        posted.clear();
    }
    // Returns and empties the log, so each check sees only the messages sent since the previous
    // take.
    static std::vector<std::string> take() {
        std::vector<std::string> r;
        r.swap(posted);
        return r;
    }
    // fmt must read an int and then a double; the float is promoted when passed through the
    // variadic call.
    static void post(const char* fmt, int n, float v) {
        char m[80];
        snprintf(m, sizeof(m), fmt, n, v);
        nfy_msg(m);
    }
    static void postUp(int n) {
        char m[80];
        snprintf(m, sizeof(m), "leverUp leverNr=%d", n);
        nfy_msg(m);
    }
};

TEST_F(HudTest, OnlyElevateAndBendAreInvertedAndOnlyInTheMessage) {
    const char* tags[] = {"rotate", "elevate", "bend", "extend", "grapple"};
    for (bool inverted : {false, true}) {
        hud_invertedLevers = inverted;
        for (int n = 0; n < 5; ++n) {
            // Only lever 1 (elevate) and lever 2 (bend) change sign, and only when inversion is
            // on.
            const bool flips = inverted && (n == 1 || n == 2);
            post("leverMoved leverNr=%d delta=%f", n, 0.5f);
            post("leverSet leverNr=%d setting=%f", n, -0.25f);
            const std::string t = std::string("cranecontrol tag=") + tags[n];
            // The posted setting is negated for the flipped levers, but hud_leverValue keeps the
            // unflipped -0.25.
            EXPECT_EQ(take(), (std::vector<std::string>{t + (flips ? " setting=-0.500000" : " setting=0.500000"),
                                                        t + (flips ? " setting=0.250000" : " setting=-0.250000")}))
                << tags[n] << " inverted=" << inverted;
            EXPECT_FLOAT_EQ(hud_leverValue(n), -0.25f) << tags[n];
        }
        // The reset between the two passes makes the inverted pass start from zero.
        hud_reset();
    }
}

TEST_F(HudTest, LeverMovesClampAndBadLeverNumbersAreIgnored) {
    // 0 + 1.5 is clamped to 1. The second move starts from 1 and clamps again, yet a message is
    // still posted although the value did not change.
    post("leverMoved leverNr=%d delta=%f", 3, 1.5f);
    post("leverMoved leverNr=%d delta=%f", 3, 1.5f);
    EXPECT_EQ(take(), (std::vector<std::string>{"cranecontrol tag=extend setting=1.000000",
                                                "cranecontrol tag=extend setting=1.000000"}));
    EXPECT_FLOAT_EQ(hud_leverValue(3), 1.0f);
    // -1 and 5 lie outside levers 0 to 4; moves, sets and releases for them post nothing.
    for (int n : {-1, 5}) {
        post("leverMoved leverNr=%d delta=%f", n, 0.5f);
        post("leverSet leverNr=%d setting=%f", n, 0.5f);
        postUp(n);
    }
    EXPECT_TRUE(take().empty());
}

TEST_F(HudTest, ReleasedLeversSpringBackExceptTheCollective) {
    post("leverSet leverNr=%d setting=%f", 4, 0.7f);
    take();
    // Releasing lever 4 springs it back to 0 and posts that value.
    postUp(4);
    EXPECT_EQ(take(), (std::vector<std::string>{"cranecontrol tag=grapple setting=0.000000"}));
    EXPECT_FLOAT_EQ(hud_leverValue(4), 0.0f);

    nfy_msg("vehicleSwitch vehicle=skyCrane");
    // From -1 a move of 0.5 brings the collective to -0.5, and releasing it keeps that value. The
    // antitorque lever instead posts a second message returning to 0.
    EXPECT_FLOAT_EQ(hud_leverValue(0), -1.0f); // the collective starts down
    post("leverMoved leverNr=%d delta=%f", 0, 0.5f);
    postUp(0);
    EXPECT_FLOAT_EQ(hud_leverValue(0), -0.5f);
    post("leverMoved leverNr=%d delta=%f", 1, 0.5f);
    postUp(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"cranecontrol tag=collective setting=-0.500000",
                                                "cranecontrol tag=antitorque setting=0.500000",
                                                "cranecontrol tag=antitorque setting=0.000000"}));
}

TEST_F(HudTest, VehicleTableAndReset) {
    nfy_msg("vehicleSwitch vehicle=dumpTruck");
    const char* truckTags[] = {"rotate", "elevate", "bend", "extend", "grapple"};
    for (int n = 0; n < 5; ++n) {
        // The dump truck keeps the truck's tags but enables only lever 1.
        EXPECT_EQ(hud_leverEnabled(n), n == 1) << n;
        EXPECT_STREQ(hud_leverTag(n), truckTags[n]) << n;
    }
    EXPECT_TRUE(hud_accelEnabled && hud_steerEnabled && !hud_cyclicEnabled);

    nfy_msg("vehicleSwitch vehicle=skidLoader");
    EXPECT_STREQ(hud_leverTag(0), "left");
    EXPECT_STREQ(hud_leverTag(2), "bucket");
    EXPECT_STREQ(hud_leverTag(3), "extend");
    EXPECT_STREQ(hud_leverTag(4), "right");
    EXPECT_FALSE(hud_leverEnabled(3));
    // The skid loader uses the grip for its outer levers 0 and 4 but not for lever 1.
    EXPECT_TRUE(hud_leverUseGrip(0) && hud_leverUseGrip(4) && !hud_leverUseGrip(1));
    EXPECT_FALSE(hud_accelEnabled || hud_steerEnabled);

    nfy_msg("vehicleSwitch vehicle=skyCrane");
    EXPECT_TRUE(hud_cyclicEnabled);
    // A name outside the table changes nothing.
    nfy_msg("vehicleSwitch vehicle=hovercraft");
    EXPECT_STREQ(hud_leverTag(0), "collective");

    // The level start resets values, tags and switches, not the grips.
    hud_reset();
    EXPECT_STREQ(hud_leverTag(0), "rotate");
    EXPECT_FLOAT_EQ(hud_leverValue(0), 0.0f);
    for (int n = 0; n < 5; ++n)
        EXPECT_TRUE(hud_leverEnabled(n)) << n;
    EXPECT_TRUE(hud_accelEnabled && hud_steerEnabled && !hud_cyclicEnabled);
    EXPECT_TRUE(hud_leverUseGrip(0) && hud_leverUseGrip(1) && hud_leverUseGrip(4));
}

TEST_F(HudTest, CyclicStickShowsWhereThePadWasDragged) {
    // Through the input mapping's quarter turn and back.
    view_init();
    view_setup(1920, 1080);
    view_enabled[VIEW_MENU] = view_enabled[VIEW_MENUBUTTONS] = false;
    nfy_msg("vehicleSwitch vehicle=skyCrane");
    int id = 1;
    float x = 1250, y = 100;
    // The drag starts at (1250, 100) on a 1920 by 1080 view. Moving 64 pixels in x gives 0.5 and
    // moving 32 pixels in y gives -0.25.
    view_touchDown(1, 0, &id, &x, &y);
    x += 64; // a quarter of the pad to the right: +0.5
    y -= 32; // an eighth down: -0.25
    view_touchMove(1, 0, &id, &x, &y);
    EXPECT_FLOAT_EQ(hud_cyclicValue().x, 0.5f);
    EXPECT_FLOAT_EQ(hud_cyclicValue().y, -0.25f);
    // Lifting the finger returns the stick to the centre.
    view_touchUp(1, 0, &id, &x, &y);
    EXPECT_FLOAT_EQ(hud_cyclicValue().x, 0.0f);
    EXPECT_FLOAT_EQ(hud_cyclicValue().y, 0.0f);
}

// ---- drawing, read back from a real GL ES context -------------------------

enum { FW = 320, FH = 256 };

struct Image {
    // Four RGBA bytes per pixel in the order glReadPixels returns them, so at(x, 0) is on the
    // bottom row.
    std::vector<uint8_t> px = std::vector<uint8_t>(FW * FH * 4);
    const uint8_t* at(int x, int y) const { return &px[(size_t)(y * FW + x) * 4]; }
};

struct HudDrawTest : GLTest {
    // Static members, so the program, framebuffer and colour texture are created once for the
    // whole suite.
    static GLuint program, fbo, colour;
    static rendercontext_t rc;

    static void SetUpTestSuite() {
        GLTest::SetUpTestSuite();
        testing::internal::CaptureStdout();
        const bool ok = glpr_load("Hud", program, vsh_Hud, fsh_Hud, rc);
        txdb_clear(); // a fresh set: earlier suites may have left theirs
        // Loaded after txdb_clear, so the HUD's textures are the only ones in the database.
        hud_load_resources();
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(ok) << log;
        quad_init();
        glGenTextures(1, &colour);
        glBindTexture(GL_TEXTURE_2D, colour);
        // A null data pointer allocates the texture without content; render clears it before every
        // draw.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, FW, FH, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), (GLenum)GL_FRAMEBUFFER_COMPLETE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    static void TearDownTestSuite() {
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &colour);
        fbo = colour = 0;
    }
    void SetUp() override {
        hud_init();
        resetHud();
    }
    void TearDown() override { resetHud(); }

    template <typename F> static Image render(F draw) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, FW, FH);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        // Only the blend factors are set here, for colours that are already premultiplied by
        // alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        draw();
        Image img;
        // Rows are packed with no padding, which matches Image's FW × 4 bytes per row.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, FW, FH, GL_RGBA, GL_UNSIGNED_BYTE, img.px.data());
        // The default framebuffer is bound again so later drawing goes back to the surface.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return img;
    }
    static Image levers() {
        return render([] { hud_draw(rc); });
    }
    static void setLever(int n, float v) {
        char m[80];
        snprintf(m, sizeof(m), "leverSet leverNr=%d setting=%f", n, v);
        nfy_msg(m);
    }
    static bool differs(const Image& a, const Image& b, int x, int y) {
        // A channel difference of up to 24 counts as equal, which absorbs small differences from
        // filtering and blending.
        for (int c = 0; c < 4; ++c)
            if (std::abs((int)a.at(x, y)[c] - (int)b.at(x, y)[c]) > 24)
                return true;
        return false;
    }
    // Pixel columns of lever i: centre x = (i - 2) * 0.4, half-width 0.2.
    static int colLo(int i) { return (int)((((i - 2) * 0.4f - 0.2f) + 1) * 0.5f * FW); }
    static int colHi(int i) { return (int)((((i - 2) * 0.4f + 0.2f) + 1) * 0.5f * FW); }
    // Maps a pixel row to the NDC of its centre; row 0 gives 0.5 / 256 × 2 − 1 ≈ −0.996.
    static float ndcY(float row) { return (row + 0.5f) / FH * 2 - 1; }
    static float ndcX(float col) { return (col + 0.5f) / FW * 2 - 1; }
};
GLuint HudDrawTest::program = 0;
GLuint HudDrawTest::fbo = 0;
GLuint HudDrawTest::colour = 0;
rendercontext_t HudDrawTest::rc;

TEST_F(HudDrawTest, KnobCentresAtTheEndsOfTheLever) {
    setLever(0, -1);
    const Image low = levers();
    setLever(0, 1);
    const Image high = levers();
    // The two knob footprints do not overlap: split them at the panel's middle (0.125).
    const int split = (int)((0.125f + 1) * 0.5f * FH);
    int lo[2] = {FH, FH}, hi[2] = {-1, -1}, left = FW, right = -1;
    for (int y = 0; y < FH; ++y)
        for (int x = 0; x < FW; ++x)
            if (differs(low, high, x, y)) {
                // Changed pixels below the split belong to the knob at -1, those above to the knob
                // at +1.
                const int k = y < split ? 0 : 1;
                lo[k] = std::min(lo[k], y);
                hi[k] = std::max(hi[k], y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(hi[0], 0);
    ASSERT_GE(hi[1], 0);
    // The knob's centre sits at y = -0.425 for setting -1 and at y = 0.675 for setting +1.
    EXPECT_NEAR(ndcY((lo[0] + hi[0]) * 0.5f), -0.425f, 0.03f);
    EXPECT_NEAR(ndcY((lo[1] + hi[1]) * 0.5f), 0.675f, 0.03f);
    EXPECT_NEAR(ndcX((left + right) * 0.5f), -0.8f, 0.03f);
    // The knob's right edge stays within lever 0's column, which ends at -0.6.
    EXPECT_LE(ndcX((float)right), -0.6f); // the knob stays in its own column
}

TEST_F(HudDrawTest, DumpTruckShowsOnlyTheElevateHandle) {
    nfy_msg("vehicleSwitch vehicle=truck");
    const Image truck = levers();
    nfy_msg("vehicleSwitch vehicle=dumpTruck");
    // Every disabled lever is moved to both ends; with no handle drawn, their columns must not
    // change.
    for (int n : {0, 2, 3, 4})
        setLever(n, -1);
    const Image a = levers();
    for (int n : {0, 2, 3, 4})
        setLever(n, 1);
    setLever(1, 1);
    const Image b = levers();
    int changed[5] = {0, 0, 0, 0, 0}, blanked[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i)
        for (int y = 0; y < FH; ++y)
            for (int x = colLo(i) + 1; x < colHi(i) - 1; ++x) {
                // Column bounds are trimmed by one pixel on each side, so shared edges with
                // neighbouring columns are left out.
                changed[i] += differs(a, b, x, y);
                // The truck image is compared with the dump truck image, so disabled levers must
                // look different from the truck's lever art.
                blanked[i] += differs(truck, a, x, y);
            }
    EXPECT_GT(changed[1], 100); // the elevate knob moved
    for (int i : {0, 2, 3, 4}) {
        EXPECT_EQ(changed[i], 0) << "lever " << i << " has no handle";
        EXPECT_GT(blanked[i], 100) << "lever " << i << " shows the blank plate";
    }
}

TEST_F(HudDrawTest, CyclicLeavesTheLastTwoColumnsEmpty) {
    nfy_msg("vehicleSwitch vehicle=skyCrane");
    const Image img = levers();
    int drawn[5] = {0, 0, 0, 0, 0};
    // The framebuffer is cleared to alpha 0, so any pixel with non-zero alpha was drawn.
    for (int i = 0; i < 5; ++i)
        for (int y = 0; y < FH; ++y)
            for (int x = colLo(i) + 1; x < colHi(i) - 1; ++x)
                drawn[i] += img.at(x, y)[3] != 0;
    EXPECT_GT(drawn[2], 1000);
    EXPECT_EQ(drawn[3], 0);
    EXPECT_EQ(drawn[4], 0);
}

TEST_F(HudDrawTest, WheelTurnsClockwiseWithTheSetting) {
    // The yellow top mark of the rim shows the turn.
    auto markDirection = [](float setting) {
        char m[80];
        snprintf(m, sizeof(m), "steer setting=%f", setting);
        nfy_msg(m);
        const Image img = render([] {
            // A square FH by FH viewport keeps the wheel round and puts its centre at (FH/2,
            // FH/2); only that square is scanned.
            glViewport(0, 0, FH, FH);
            hud_drawSteer(rc);
        });
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < FH; ++y)
            for (int x = 0; x < FH; ++x) {
                const uint8_t* p = img.at(x, y);
                // Counts strongly yellow pixels: high red, fairly high green, low blue.
                if (p[0] > 200 && p[1] > 150 && p[2] < 60) {
                    sx += x - FH * 0.5;
                    sy += y - FH * 0.5;
                    ++n;
                }
            }
        // y grows upward in the read-back image, so the mark starts straight up at π/2. A setting
        // of π/2 turns it to 0, which is clockwise, and -0.5 turns it to π/2 + 0.5.
        return std::atan2(sy, sx); // direction of the yellow pixels from the centre
    };
    EXPECT_NEAR(markDirection(0), M_PI / 2, 0.1);
    EXPECT_NEAR(markDirection((float)(M_PI / 2)), 0.0, 0.1);
    EXPECT_NEAR(markDirection(-0.5f), M_PI / 2 + 0.5, 0.1);
}
} // namespace
