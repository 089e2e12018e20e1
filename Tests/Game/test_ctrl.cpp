// Controller transitions driven by messages, on a real GL context and world,
// with a fixed frame clock.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "ctrl.h"
#include "glfixture.h"
#include "menu.h"
#include "nfy.h"
#include "staticworldobj.h"
#include "view.h"
#include "wld.h"
#include "wldlevel.h"

namespace {
// A flat test level with the truck; the test decides when it ends.
int builds = 0;
int verdict = 0; // 0 running, 1 win, 2 lose

vec3_t buildFlat(float& camO, float& camE, float& camD) {
    ++builds;
    const dReal pos[3] = {0, 0, 0};
    wld_setTerrain(new StaticWorldObj("terrain", nullptr, wld_space(), pos));
    camO = 0.2f;
    camE = 0.3f;
    camD = 5.0f;
    return vec3_t(0, 0, 0.4f);
}
void checkFlat(bool& win, bool& lose) {
    win = verdict == 1;
    lose = verdict == 2;
}
JJ_LEVEL(42, buildFlat, checkFlat);

double clockNow = 1.0;
double testClock() { return clockNow; }

struct CtrlTest : GLTest {
    static std::string home;
    static void SetUpTestSuite() {
        GLTest::SetUpTestSuite();
        static bool created = false;
        if (!created) {
            char tmpl[] = "/tmp/jjctrlXXXXXX";
            home = mkdtemp(tmpl);
            ctrl_filesPath = home.c_str();
            ctrl_setClock(testClock);
            testing::internal::CaptureStdout();
            created = ctrl_create(256, 256, false);
            testing::internal::GetCapturedStdout();
            ASSERT_TRUE(created);
        }
    }
    void SetUp() override {
        // Every test starts on the menu with no world.
        if (wld_created)
            wld_destroy();
        view_enabled[VIEW_SETTINGS] = false;
        view_enabled[VIEW_SCREEN] = false;
        nfy_msg("resume");
        nfy_msg("pause"); // no world: refused
        view_enabled[VIEW_MENU] = view_enabled[VIEW_MENUBUTTONS] = true;
        view_enabled[VIEW_WORLD] = view_enabled[VIEW_PAUSE] = false;
        menu_pausedLevelNr = -1;
        verdict = 0;
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            clockNow += dt;
            ctrl_drawFrame();
        }
    }
    bool playing() { return !view_enabled[VIEW_MENU] && !view_enabled[VIEW_SETTINGS] && view_enabled[VIEW_WORLD]; }
};
std::string CtrlTest::home;
} // namespace

TEST_F(CtrlTest, StartPauseResumeAndRestart) {
    nfy_msg("start nr=42 name=flat");
    EXPECT_TRUE(wld_created);
    EXPECT_TRUE(playing());
    const int b = builds;
    frames(3);
    nfy_msg("pause");
    EXPECT_FALSE(playing());
    EXPECT_EQ(menu_pausedLevelNr, menu_levelNr);
    // A start for the paused level resumes it: no rebuild.
    nfy_msg("start nr=42 name=flat");
    EXPECT_TRUE(playing());
    EXPECT_EQ(builds, b);
    EXPECT_EQ(menu_pausedLevelNr, -1);
    // Restart always rebuilds.
    nfy_msg("pause");
    nfy_msg("restart nr=42 name=flat");
    EXPECT_TRUE(playing());
    EXPECT_EQ(builds, b + 1);
    // The last level started is on disk.
    std::ifstream last(home + "/.last");
    std::string s;
    last >> s;
    EXPECT_EQ(s, "42");
}

TEST_F(CtrlTest, PauseWithoutAWorldIsReported) {
    testing::internal::CaptureStdout();
    nfy_msg("pause");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERR We have no world, how could we pause? Maybe we did not finish loading yet?"),
              std::string::npos);
    EXPECT_TRUE(view_enabled[VIEW_MENU]);
}

TEST_F(CtrlTest, WonGameShowsItsPictureForFourSecondsThenTheNextLevel) {
    menu_levelNr = 3;
    nfy_msg("start nr=42 name=flat");
    verdict = 1;
    frames(1);
    EXPECT_GE(ctrl_timeSinceEndGame(), 0.0f);
    EXPECT_TRUE(ctrl_gameWon());
    frames(230); // under 4 s of frames
    EXPECT_TRUE(wld_created);
    frames(15);
    EXPECT_FALSE(wld_created);
    EXPECT_TRUE(view_enabled[VIEW_MENU]);
    EXPECT_EQ(menu_levelNr, 4);
    EXPECT_LT(ctrl_timeSinceEndGame(), 0.0f);
}

TEST_F(CtrlTest, LostGameKeepsTheLevel) {
    menu_levelNr = 3;
    nfy_msg("start nr=42 name=flat");
    verdict = 2;
    frames(250);
    EXPECT_FALSE(wld_created);
    EXPECT_EQ(menu_levelNr, 3);
    EXPECT_FALSE(ctrl_gameWon());
}

TEST_F(CtrlTest, FramePacing) {
    // After a long stall the next frame stands in as 1/60 s and shows fps 0.
    frames(1, 5.0);
    EXPECT_EQ(ctrl_fps(), 0);
    frames(10, 1.0 / 60);
    EXPECT_EQ(ctrl_fps(), 60);
    EXPECT_FALSE(ctrl_slowMode());
    // Alternating slow and fast frames never switch.
    for (int i = 0; i < 20; ++i) {
        frames(1, 1.0 / 30);
        frames(1, 1.0 / 60);
    }
    EXPECT_FALSE(ctrl_slowMode());
    frames(8, 1.0 / 30);
    EXPECT_FALSE(ctrl_slowMode());
    frames(1, 1.0 / 30); // the ninth slow frame in a row
    EXPECT_TRUE(ctrl_slowMode());
    frames(8, 1.0 / 60);
    EXPECT_TRUE(ctrl_slowMode());
    frames(1, 1.0 / 60);
    EXPECT_FALSE(ctrl_slowMode());
}

TEST_F(CtrlTest, SettingsToggleAndAreWritten) {
    const bool sound = ctrl_soundEnabled();
    nfy_msg("settingsTouch index=2");
    EXPECT_NE(ctrl_soundEnabled(), sound);
    nfy_msg("settingsTouch index=7"); // changes nothing but rewrites the file
    nfy_msg("settingsTouch index=2");
    EXPECT_EQ(ctrl_soundEnabled(), sound);
    unlink((home + "/.settings").c_str());
    nfy_msg("settingsTouch index=7");
    std::ifstream f(home + "/.settings");
    std::string content((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content.rfind("soundEnabled ", 0), 0u);
}

TEST_F(CtrlTest, BackClosesSettingsPausesPlayAndEndsOnTheMenu) {
    ctrl_openSettings();
    EXPECT_TRUE(view_enabled[VIEW_SETTINGS]);
    frames(1);
    EXPECT_TRUE(ctrl_onBack());
    EXPECT_FALSE(view_enabled[VIEW_SETTINGS]);
    EXPECT_FALSE(ctrl_onBack()); // the menu: nothing left to go back to
    nfy_msg("start nr=42 name=flat");
    EXPECT_TRUE(ctrl_onBack());
    EXPECT_TRUE(view_enabled[VIEW_MENU]);
    EXPECT_EQ(menu_pausedLevelNr, menu_levelNr);
}

TEST_F(CtrlTest, AStartForAnotherLevelReplacesTheWorld) {
    nfy_msg("start nr=42 name=flat");
    const int b = builds;
    nfy_msg("pause");
    nfy_msg("start nr=-1 name=sandbox attachment=1");
    EXPECT_TRUE(wld_created);
    EXPECT_EQ(wld_level, -1);
    EXPECT_EQ(builds, b);
    EXPECT_EQ(wld_attachment, 1);
}
