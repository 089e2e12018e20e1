// Tutorial overlay: stages, texts, demonstration messages, pictures, the end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "glfixture.h"
#include "nfy.h"
#include "quad.h"
#include "tty.h"
#include "tutor.h"
#include "txdb.h"

namespace {
// Demonstration messages from the tutorial, in delivery order; each test clears the list before
// the part it checks.
std::vector<std::string> posted;
void capture(const char* msg) { posted.push_back(msg); }
// These are the labels the tutorial's demonstrations post, as the stage table below shows.
const char* const capturedLabels[] = {"cameraControl", "accelcontrol", "steer"};

// Reads one console line with its trailing spaces removed; an all-space line comes back as "".
std::string consoleLine(int l) {
    char buf[TTY_COLS + 1];
    tty_getLine(l, buf);
    std::string s(buf);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

struct TutorTest : GLTest {
    rendercontext_t rc;

    // Quads and the console are set up once for the suite. The per-test state comes from
    // tutor_init in SetUp.
    static void SetUpTestSuite() {
        GLTest::SetUpTestSuite();
        testing::internal::CaptureStdout();
        quad_init();
        tty_init();
        testing::internal::GetCapturedStdout();
        for (const char* l : capturedLabels)
            nfy_obs_add(l, capture);
    }
    static void TearDownTestSuite() {
        for (const char* l : capturedLabels)
            nfy_obs_rmv(l, capture);
    }
    // SetUp is also called directly inside the stage table loop, so every case starts again from
    // stage 0 with a fresh texture database.
    void SetUp() override {
        testing::internal::CaptureStdout();
        // Every init loads the tutorial's pictures again: start from an empty database.
        txdb_clear();
        // The pad hint comes from the menu's library.
        const char* cross[] = {"gamepadbuttoncross"};
        // Only the cross button picture is loaded here, which is enough for the pad hint that the
        // pad cases expect.
        txdb_load("", "assetsbut", cross, nullptr, 1);
        tutor_init(1280, 720);
        testing::internal::GetCapturedStdout();
        posted.clear();
    }

    // Each call posts the same message the view posts for a tutorial key or pad press; the
    // tutorial counts every one of them.
    void advance(int n = 1) {
        for (int i = 0; i < n; ++i)
            nfy_msg("nextTutorialStage");
    }
    // Tags of the quads from the last tutor_draw, reading at most 8.
    std::vector<std::string> quads() {
        const char* tags[8];
        const int n = tutor_lastQuads(tags, 8);
        return std::vector<std::string>(tags, tags + n);
    }
};
} // namespace

// There are five stages, 0..4. Each draw before the fifth advance returns false. The first draw
// after it returns true, posts nothing and leaves every console line empty.
TEST_F(TutorTest, FiveAdvancesEndItOnTheNextFrame) {
    int finished = 0;
    for (int s = 0; s < 5; ++s) {
        finished += tutor_draw(1.0f / 60, rc, false);
        advance();
    }
    EXPECT_EQ(finished, 0);
    posted.clear();
    EXPECT_TRUE(tutor_draw(1.0f / 60, rc, false));
    EXPECT_TRUE(posted.empty()) << posted[0];
    for (int l = 0; l < TTY_LINES; ++l)
        EXPECT_EQ(consoleLine(l), "");
}

// Seven advances arrive between two frames. That is more than the five stages, so the next draw
// reports the end, and the stage reads 0 afterwards.
TEST_F(TutorTest, AdvancesBetweenFramesAllCount) {
    tutor_draw(1.0f / 60, rc, true);
    advance(7);
    EXPECT_TRUE(tutor_draw(1.0f / 60, rc, true));
    // It starts over only if drawn again: the controller stops drawing it.
    EXPECT_EQ(tutor_stage(), 0);
}

// Every advance posts a zero pedal setting, so a demonstration from the previous stage does not
// keep driving.
TEST_F(TutorTest, EveryAdvanceStopsTheDemonstrationDriving) {
    for (int s = 0; s < 5; ++s) {
        posted.clear();
        advance();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0], "accelcontrol setting=0.0");
    }
}

// Three advances reach stage 3, the pedal stage. Drawing 300 frames of 1/60 s covers five seconds,
// and each frame posts exactly one accelcontrol message.
TEST_F(TutorTest, PedalDemonstrationAlternatesThroughZero) {
    advance(3);
    posted.clear();
    for (int f = 0; f < 60 * 5; ++f)
        tutor_draw(1.0f / 60, rc, false);
    ASSERT_EQ(posted.size(), 300u);
    std::vector<float> v;
    for (const std::string& m : posted) {
        ASSERT_EQ(m.rfind("accelcontrol setting=", 0), 0u) << m;
        // The prefix "accelcontrol setting=" is 21 characters long, so substr(21) is the number.
        v.push_back(std::stof(m.substr(21)));
    }
    int zeros = 0, positives = 0, negatives = 0;
    float prevNonZero = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        // The demonstrated setting never exceeds 0.2 in magnitude.
        EXPECT_LE(std::fabs(v[i]), 0.2f + 1e-6f) << i;
        if (v[i] == 0.0f) {
            ++zeros;
            continue;
        }
        (v[i] > 0 ? positives : negatives)++;
        // The sign only changes across a frame of exactly zero.
        if (prevNonZero != 0 && (prevNonZero > 0) != (v[i] > 0)) {
            EXPECT_EQ(v[i - 1], 0.0f) << i;
        }
        prevNonZero = v[i];
    }
    // Half-waves of pi/3 s: four direction changes in five seconds, both ways.
    EXPECT_EQ(zeros, 4);
    EXPECT_GT(positives, 100);
    EXPECT_GT(negatives, 100);
}

TEST_F(TutorTest, StagesShowTheirTextPicturesAndDemonstration) {
    using V = std::vector<std::string>;
    struct Case {
        int stage;
        bool pad;
        const char* line1;
        const char* line3;
        V pictures;
        const char* demo;
    } cases[] = {
        {0, false, "YOU CAN  DRAG  HORIZONTALLY TO  MAKE", "", {"infobubble", "handr"}, "cameraControl orbitDelta="},
        {0, true, "", "HOLDING L1 TO MAKE THE CAMERA ORBIT:", {"infobubble", "tutcamera", "gamepadbuttoncross"},
         "cameraControl orbitDelta="},
        {1, false, "YOU CAN  DRAG  VERTICALLY TO  CHANGE", "", {"infobubble", "handr"},
         "cameraControl elevationDelta="},
        {1, true, "", "HOLDING L1 TO ELEVATE THE CAMERA:", {"infobubble", "tutcamera", "gamepadbuttoncross"},
         "cameraControl elevationDelta="},
        {2, false, "YOU CAN PRESS PLUS AND MINUS KEYS  TO", "", {"infobubble"}, "cameraControl distScale="},
        {2, true, "", "HOLD L1 TO ZOOM IN AND OUT:", {"infobubble", "tutzoom", "gamepadbuttoncross"},
         "cameraControl distScale="},
        {3, false, "YOU CAN PRESS  ARROW UP AND DOWN KEYS", "", {"infobubble"}, "accelcontrol setting="},
        {3, true, "", "FORWARD AND BACKWARD:", {"infobubble", "tutdrive", "gamepadbuttoncross"},
         "accelcontrol setting="},
        {4, false, "YOU CAN PRESS ARROW LEFT AND RIGHT TO", "", {"infobubble"}, "steer setting="},
        {4, true, "", "STEER THE TRUCK:", {"infobubble", "tutdrive", "gamepadbuttoncross"}, "steer setting="},
    };
    for (const Case& c : cases) {
        // SetUp resets the stage, the console and the textures, so advance(c.stage) lands exactly
        // on the stage of this case.
        SetUp();
        advance(c.stage);
        posted.clear();
        EXPECT_FALSE(tutor_draw(0.1f, rc, c.pad));
        EXPECT_EQ(consoleLine(0), "") << c.stage;
        EXPECT_EQ(consoleLine(1), c.line1) << c.stage << " pad " << c.pad;
        EXPECT_EQ(consoleLine(3), c.line3) << c.stage << " pad " << c.pad;
        EXPECT_EQ(quads(), c.pictures) << c.stage << " pad " << c.pad;
        ASSERT_EQ(posted.size(), 1u) << c.stage;
        EXPECT_EQ(posted[0].rfind(c.demo, 0), 0u) << posted[0];
    }
}
