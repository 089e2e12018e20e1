// The raw device readers on byte fixtures fed through pipes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/input.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "devinput.h"
#include "nfy.h"
#include "view.h"

namespace {
struct Pipe {
    int fd[2];
    Pipe() {
        EXPECT_EQ(pipe(fd), 0);
        fcntl(fd[0], F_SETFL, O_NONBLOCK);
    }
    ~Pipe() {
        close(fd[0]);
        close(fd[1]);
    }
    void put(std::vector<unsigned char> b) { ASSERT_EQ(write(fd[1], b.data(), b.size()), (ssize_t)b.size()); }
    void key(int code, int value) {
        input_event ev = {};
        ev.type = EV_KEY;
        ev.code = (unsigned short)code;
        ev.value = value;
        ASSERT_EQ(write(fd[1], &ev, sizeof(ev)), (ssize_t)sizeof(ev));
    }
};

std::vector<std::string> msgs;
void record(const char* m) { msgs.push_back(m); }

struct DevInputTest : ::testing::Test {
    void SetUp() override {
        view_init();
        view_setup(1920, 1080);
        msgs.clear();
    }
};
} // namespace

TEST_F(DevInputTest, PacketsMoveAndClampThePointer) {
    Pipe p;
    DevMouse m;
    // dx = +100, dy = -56 (sign bit for y), no button
    p.put({0x28, 100, 200});
    EXPECT_TRUE(devinput_pollMouse(m, p.fd[0], 1920, 1080));
    EXPECT_EQ(m.x, 1060);
    EXPECT_EQ(m.y, 484);
    // far beyond the right edge: clamped to the width itself
    for (int i = 0; i < 10; ++i)
        p.put({0x08, 127, 0});
    for (int i = 0; i < 10; ++i)
        devinput_pollMouse(m, p.fd[0], 1920, 1080);
    EXPECT_EQ(m.x, 1920);
    p.put({0x18, 0xFF, 0}); // dx = -1: moves away from the edge at once
    devinput_pollMouse(m, p.fd[0], 1920, 1080);
    EXPECT_EQ(m.x, 1919);
}

TEST_F(DevInputTest, OnePacketPerFrameInOrder) {
    Pipe p;
    DevMouse m;
    p.put({0x08, 1, 0, 0x08, 2, 0, 0x08, 3, 0});
    float xs[3];
    for (float& x : xs) {
        EXPECT_TRUE(devinput_pollMouse(m, p.fd[0], 1920, 1080));
        x = m.x;
    }
    EXPECT_EQ(xs[0], 961);
    EXPECT_EQ(xs[1], 963);
    EXPECT_EQ(xs[2], 966);
    EXPECT_FALSE(devinput_pollMouse(m, p.fd[0], 1920, 1080));
}

TEST_F(DevInputTest, StreamStartingMidPacketResynchronises) {
    Pipe p;
    DevMouse m;
    // the tail of a packet (two bytes without bit 3), then a whole packet
    p.put({0x05, 0x02, 0x08, 10, 20});
    EXPECT_TRUE(devinput_pollMouse(m, p.fd[0], 1920, 1080));
    EXPECT_EQ(m.x, 970);
    EXPECT_EQ(m.y, 560);
}

TEST_F(DevInputTest, ShortReadWaitsForTheRestOfThePacket) {
    Pipe p;
    DevMouse m;
    p.put({0x08, 5});
    EXPECT_FALSE(devinput_pollMouse(m, p.fd[0], 1920, 1080));
    EXPECT_EQ(m.x, 960);
    p.put({7});
    EXPECT_TRUE(devinput_pollMouse(m, p.fd[0], 1920, 1080));
    EXPECT_EQ(m.x, 965);
    EXPECT_EQ(m.y, 547);
}

TEST_F(DevInputTest, PressAfterMoveInTheSamePacket) {
    Pipe p;
    DevMouse m;
    m.x = 1300;
    m.y = 100; // on lever 0 at 1920 x 1080
    view_enabled[VIEW_LEVER0] = true;
    nfy_obs_add("leverMoved", record);
    nfy_obs_add("leverUp", record);
    p.put({0x09, 0, 10}); // move up 10 and press: the move comes before the press, so no lever move yet
    devinput_pollMouse(m, p.fd[0], 1920, 1080);
    EXPECT_EQ(m.prevbut, 1);
    p.put({0x09, 0, 16}); // held: moves the captured lever
    devinput_pollMouse(m, p.fd[0], 1920, 1080);
    p.put({0x08, 0, 0}); // release
    devinput_pollMouse(m, p.fd[0], 1920, 1080);
    nfy_obs_rmv("leverMoved", record);
    nfy_obs_rmv("leverUp", record);
    ASSERT_EQ(msgs.size(), 3u);
    EXPECT_EQ(msgs[0], "leverMoved leverNr=0 delta=0.125000");
    EXPECT_EQ(msgs[1], "leverMoved leverNr=0 delta=0.000000"); // the release packet's move
    EXPECT_EQ(msgs[2], "leverUp leverNr=0");
}

TEST_F(DevInputTest, KeyRecordsBecomeKeyChanges) {
    Pipe p;
    p.key(KEY_UP, 1);
    p.key(KEY_A, 1);      // ignored
    p.put({1, 2, 3});     // a short record is dropped
    EXPECT_TRUE(devinput_pollKeyboard(p.fd[0]));
    nfy_obs_add("accelcontrol", record);
    view_update(0.25f);
    p.key(KEY_UP, 0);
    devinput_pollKeyboard(p.fd[0]);
    view_update(0.25f);
    nfy_obs_rmv("accelcontrol", record);
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0], "accelcontrol setting=1.000000");
    EXPECT_EQ(msgs[1], "accelcontrol setting=0.000000");
}

TEST_F(DevInputTest, EscapeDuringTheTutorialActsLikeEnter) {
    Pipe p;
    view_enabled[VIEW_SCREEN] = true;
    nfy_obs_add("nextTutorialStage", record);
    p.key(KEY_ESC, 1);
    p.key(KEY_ESC, 0);
    EXPECT_TRUE(devinput_pollKeyboard(p.fd[0]));
    nfy_obs_rmv("nextTutorialStage", record);
    view_enabled[VIEW_SCREEN] = false;
    EXPECT_EQ(msgs.size(), 1u);
}

TEST_F(DevInputTest, EscapeOnTheMenuEndsTheProgram) {
    Pipe p;
    p.key(KEY_ESC, 1);
    EXPECT_FALSE(devinput_pollKeyboard(p.fd[0]));
}
