// Input mapping: layout, hit test, pointer capture, camera touches, keys and
// game pad, observed through the messages they post on the real bus.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "nfy.h"
#include "view.h"
#include "wld.h"

namespace {
// Messages seen by record for the observed labels, in order; take() and with() read from it.
std::vector<std::string> posted;
void record(const char* msg) { posted.push_back(msg); }

// These are the outputs of the input mapping that the tests check, from driving controls to menu,
// settings and tutorial messages.
const char* const observed[] = {"steer",        "accelcontrol", "cameraControl",  "leverMoved",
                                "leverSet",     "leverUp",      "cycliccontrol",  "menuGraphic",
                                "menuOption",   "pause",        "settingsTouch",  "nextTutorialStage",
                                "nextAttachment", "prevAttachment"};

struct ViewTest : ::testing::Test {
    void SetUp() override {
        view_init();
        // At 1920x1080 the rectangles are those listed in the first test, and the coordinates in
        // every test depend on them.
        view_setup(1920, 1080);
        view_cameraMode = false;
        // Switching to the truck enables its steering wheel, levers and pedal, as the vehicle
        // table at the end shows.
        nfy_msg("vehicleSwitch vehicle=truck");
        // In the game: the menu is off and the world takes touches.
        view_enabled[VIEW_MENU] = view_enabled[VIEW_MENUBUTTONS] = false;
        view_enabled[VIEW_WORLD] = true;
        for (const char* l : observed)
            nfy_obs_add(l, record);
        posted.clear();
    }
    // Keys are released and pointer ids 0..9 are lifted, so no held key, captured control or
    // camera touch carries over into the next test.
    void TearDown() override {
        for (const char* k : {"up", "dn", "le", "ri", "-", "+"})
            view_setKeyStatus(k, false);
        for (int id = 0; id < 10; ++id)
            up(id);
        view_cameraMode = false;
        for (const char* l : observed)
            nfy_obs_rmv(l, record);
        posted.clear();
    }

    // Fills two pointer slots, sets slot idx to this pointer, and leaves the other slot with id 99
    // and zero coordinates. It passes idx + 1 entries and idx to view_touchDown; idx 1 therefore
    // reports the pointer as the second one, which the menu ignores.
    static void down(int id, float x, float y, int idx = 0) {
        int ids[2] = {99, 99};
        float xs[2] = {0, 0}, ys[2] = {0, 0};
        ids[idx] = id;
        xs[idx] = x;
        ys[idx] = y;
        view_touchDown(idx + 1, idx, ids, xs, ys);
    }
    static void move(int id, float x, float y) { view_touchMove(1, 0, &id, &x, &y); }
    static void up(int id) {
        float x = 0, y = 0;
        view_touchUp(1, 0, &id, &x, &y);
    }
    // Swaps the collected messages out, so the next check starts from an empty list.
    static std::vector<std::string> take() {
        std::vector<std::string> r;
        r.swap(posted);
        return r;
    }
    // Keeps the messages whose text starts with label, without clearing the list.
    static std::vector<std::string> with(const std::string& label) {
        std::vector<std::string> r;
        for (const std::string& m : posted)
            if (m.compare(0, label.size(), label) == 0)
                r.push_back(m);
        return r;
    }
};

struct RectCase {
    int nr, x, y, w, h;
};

// The values follow from the screen size. For example, the wheel is centred at (1920 - 256) / 2 =
// 832, pause sits at 1920 - 56 = 1864, and the world starts at y = 256 with a height of 1080 - 256
// = 824.
TEST_F(ViewTest, RectanglesFor1920x1080) {
    const RectCase cases[] = {
        {VIEW_MENU, 576, 540, 768, 384},      {VIEW_MENUBUTTONS, 640, 0, 640, 96}, {VIEW_SCREEN, 0, 0, 1920, 1080},
        {VIEW_PAUSE, 1864, 1024, 56, 56},     {VIEW_STEER, 832, 64, 256, 256},     {VIEW_LEVER0, 1280, 0, 128, 256},
        {VIEW_LEVER4, 1792, 0, 128, 256},     {VIEW_CYCLIC, 1152, 0, 256, 256},    {VIEW_ACCEL, 1152, 30, 128, 200},
        {VIEW_WORLD, 0, 256, 1920, 824},      {VIEW_MENUTEXT, 576, 332, 768, 192}, {VIEW_SETTINGS, 576, 332, 768, 192},
        {VIEW_LEVERS, 1280, 0, 640, 256},     {VIEW_HELP, 0, 0, 640, 256},
    };
    for (const RectCase& c : cases) {
        const rect_t r = view_rect(c.nr);
        EXPECT_EQ(r.x, c.x) << "rect " << c.nr;
        EXPECT_EQ(r.y, c.y) << "rect " << c.nr;
        EXPECT_EQ(r.w, c.w) << "rect " << c.nr;
        EXPECT_EQ(r.h, c.h) << "rect " << c.nr;
    }
}

// The threadsafe style re-runs the test in a child process, and inside that child dup2 sends
// stdout to stderr, where EXPECT_DEATH matches its pattern.
TEST_F(ViewTest, RectIndexOutOfRangeAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The assertion goes to stdout; route it where the death test looks.
    EXPECT_DEATH(
        {
            dup2(2, 1);
            view_rect(VIEWCOUNT);
        },
        "ERR ASSERT FAILED at .*view\\.cpp\\([0-9]+\\): nr >= 0 && nr < VIEWCOUNT / nr=17");
    EXPECT_DEATH(
        {
            dup2(2, 1);
            view_rect(-1);
        },
        "nr=-1");
}

struct HitCase {
    const char* what;
    float x, y;
    bool cyclicOn;
    // The drag is 10 px along +y, which the lever and pedal tests below read as upward.
    const char* expect; // label of the message a 10 px upward drag posts, "" for none
};

// Edges count as inside. x = 1280 is both the pedal's right edge (1152 + 128) and lever 0's left
// edge, and the lever takes it. (1088, 320) is the wheel's corner, 832 + 256 and 64 + 256, where
// the wheel also overlaps the world. At y = 321 only the world is left.
TEST_F(ViewTest, HitTestIsInclusiveAndLowerIndexWins) {
    const HitCase cases[] = {
        {"pedal right edge is lever 0 left edge", 1280, 230, false, "leverMoved leverNr=0"},
        {"pedal top right corner", 1279, 230, false, "accelcontrol"},
        {"last lever right and top edge", 1920, 256, false, "leverMoved leverNr=4"},
        {"wheel top right corner over the world", 1088, 320, false, "steer"},
        {"pedal inside the enabled cyclic pad", 1200, 100, true, "cycliccontrol"},
        {"dashboard takes no input", 100, 100, false, ""},
        {"just above the wheel is the world", 1000, 321, false, "cameraControl"},
    };
    for (const HitCase& c : cases) {
        // The cyclic pad spans x 1152..1408 and y 0..256, covering the pedal, so it decides only
        // when it is enabled.
        view_enabled[VIEW_CYCLIC] = c.cyclicOn;
        down(1, c.x, c.y);
        move(1, c.x, c.y + 10);
        up(1);
        const std::vector<std::string> got = take();
        if (!*c.expect) {
            EXPECT_TRUE(got.empty()) << c.what << ": " << got.front();
        } else {
            ASSERT_FALSE(got.empty()) << c.what;
            EXPECT_EQ(got.front().rfind(c.expect, 0), 0u) << c.what << ": " << got.front();
        }
    }
}

// 1600 lies inside lever 2, which spans 1536..1664. Each delta is the y change from the pointer's
// previous position divided by 128, and the x position is ignored: +64 gives 0.5, the sideways
// move over the wheel gives 0, and -64 gives -0.5. Because the lever captured the pointer, the
// wheel never moves.
TEST_F(ViewTest, CapturedLeverKeepsItsPointerOverTheWheel) {
    down(3, 1600, 128); // lever 2
    move(3, 1600, 192);
    move(3, 960, 192); // now over the steering wheel
    move(3, 960, 128);
    EXPECT_EQ(take(), (std::vector<std::string>{"leverMoved leverNr=2 delta=0.500000",
                                                "leverMoved leverNr=2 delta=0.000000",
                                                "leverMoved leverNr=2 delta=-0.500000"}));
    EXPECT_FLOAT_EQ(view_steerValue(), 0.0f);
    up(3);
    EXPECT_EQ(take(), (std::vector<std::string>{"leverUp leverNr=2"}));
    move(3, 960, 300); // released: moves go nowhere
    EXPECT_TRUE(take().empty());
}

// The vehicle switch sets the wheel back to 0 before each case. A 20 px move along each side of
// the wheel, clockwise around it, turns it by the same 40/256.
TEST_F(ViewTest, SteeringWheelTurnsClockwiseWithTheFinger) {
    struct {
        const char* side;
        float x0, y0, x1, y1;
    } cases[] = {
        {"left, up", 850, 192, 850, 212},     {"top, right", 960, 300, 980, 300},
        {"right, down", 1070, 192, 1070, 172}, {"bottom, left", 960, 80, 940, 80},
    };
    for (const auto& c : cases) {
        nfy_msg("vehicleSwitch vehicle=truck");
        down(1, c.x0, c.y0);
        move(1, c.x1, c.y1);
        up(1);
        // Read after the release: the wheel stays where it was let go.
        EXPECT_FLOAT_EQ(view_steerValue(), 40.0f / 256) << c.side;
    }
    EXPECT_EQ(with("steer").size(), 4u);
}

// Sixteen moves of 120 px cover 1920 px in total and give an orbit of -7. The final 412 px drop is
// 412/824 of the world's height, times -3. The finger ends at (1920, 1012).
TEST_F(ViewTest, OneFingerOrbitsTwoFingersZoom) {
    down(1, 0, 600);
    for (int i = 1; i <= 16; ++i)
        move(1, 120.0f * i, 600 + (i == 16 ? 412 : 0));
    double orbit = 0, elevation = 0;
    for (const std::string& m : take()) {
        ASSERT_EQ(m.rfind("cameraControl elevationDelta=", 0), 0u) << m;
        orbit += nfy_flt(m.c_str(), "orbitDelta");
        elevation += nfy_flt(m.c_str(), "elevationDelta");
    }
    EXPECT_NEAR(orbit, -7.0, 1e-4);
    EXPECT_NEAR(elevation, 412.0 / 824 * -3.0, 1e-4);

    // Second finger: moves become zoom; apart is below 1, together above.
    down(2, 1000, 1012);
    move(1, 1460, 1012);
    move(2, 540, 1012);
    EXPECT_EQ(take(), (std::vector<std::string>{"cameraControl distScale=2.000000",
                                                "cameraControl distScale=0.500000"}));

    // A repeated down of a held finger is reported and not recorded twice.
    testing::internal::CaptureStdout();
    down(1, 1460, 1012);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERR Failed to add camera touch for pointerId 1. numCamTouches = 2\n");
    up(2);
    move(1, 1460 - 192, 1012);
    // With a single finger left, a move of -192 px orbits by -192/1920 × -7 = 0.7, the same rate
    // as before.
    EXPECT_EQ(take(), (std::vector<std::string>{"cameraControl elevationDelta=-0.000000 orbitDelta=0.700000"}));
}

// The finger distance drops to 0 and then grows again. Any distScale that is posted must be finite
// and positive.
TEST_F(ViewTest, CoincidentFingersPostNoBrokenZoom) {
    down(1, 500, 500);
    down(2, 700, 500);
    move(2, 500, 500); // onto the first finger: no ratio
    move(2, 600, 500); // and away from it again
    for (const std::string& m : take())
        EXPECT_TRUE(std::isfinite(nfy_flt(m.c_str(), "distScale")) && nfy_flt(m.c_str(), "distScale") > 0) << m;
}

TEST_F(ViewTest, PointerIdOfAFreeSlotIsIgnored) {
    // -1 marks a free slot; such a pointer must not capture, move or hang a release.
    down(-1, 1344, 128);
    move(-1, 1344, 200);
    up(-1);
    EXPECT_TRUE(take().empty());
}

// Holding "up" ramps the pedal to 1 within 30 frames of 1/60 s, and releasing it drops the pedal
// to 0 at once. Six frames of "le" leave the wheel at -0.4. Holding "-" gives distScale 1 + 1/60
// in a single frame.
TEST_F(ViewTest, PedalKeysRampAndReleaseAtOnce) {
    view_setKeyStatus("up", true);
    for (int f = 0; f < 30; ++f)
        view_update(1.0f / 60);
    EXPECT_FLOAT_EQ(view_accelValue(), 1.0f);
    EXPECT_EQ(with("accelcontrol").back(), "accelcontrol setting=1.000000");
    // Every frame posts both driving messages, changed or not.
    EXPECT_EQ(with("accelcontrol").size(), 30u);
    EXPECT_EQ(with("steer").size(), 30u);
    EXPECT_EQ(with("cameraControl distScale=1.000000").size(), 30u);
    view_setKeyStatus("up", false);
    EXPECT_FLOAT_EQ(view_accelValue(), 0.0f);
    take();
    view_update(1.0f / 60);
    EXPECT_EQ(with("accelcontrol"), (std::vector<std::string>{"accelcontrol setting=0.000000"}));

    // The wheel keeps its angle when the steering key is let go.
    view_setKeyStatus("le", true);
    for (int f = 0; f < 6; ++f)
        view_update(1.0f / 60);
    view_setKeyStatus("le", false);
    view_update(1.0f / 60);
    EXPECT_NEAR(view_steerValue(), -0.4f, 1e-5);

    view_setKeyStatus("-", true);
    take();
    view_update(1.0f / 60);
    EXPECT_EQ(with("cameraControl"), (std::vector<std::string>{"cameraControl distScale=1.016667"}));
}

// Space is pressed before VIEW_SCREEN is enabled, and enter is pressed and released while it is.
// Together they post exactly one nextTutorialStage.
TEST_F(ViewTest, SpaceAdvancesTheTutorialOnlyWhileItShows) {
    view_setKeyStatus(" ", true);
    view_enabled[VIEW_SCREEN] = true;
    view_setKeyStatus("enter", true);
    view_setKeyStatus("enter", false);
    view_enabled[VIEW_SCREEN] = false;
    EXPECT_EQ(with("nextTutorialStage"), (std::vector<std::string>{"nextTutorialStage"}));
}

struct PadCase {
    const char* vehicle;
    const char* axis;
    float value;
    const char* expect; // "" for no message
};

// The mapping depends on the vehicle. On the truck, small LX and RX values fall inside a dead zone
// and give 0, while larger ones are rescaled. LY reverses sign for the pedal. Some axes pass small
// values straight through, and dumpTruck RX posts nothing.
TEST_F(ViewTest, PadAxesByVehicleWithDeadZones) {
    const PadCase cases[] = {
        {"truck", "LX", 0.1f, "steer setting=0.000000"},
        {"truck", "LX", 0.37f, "steer setting=0.500000"},
        {"truck", "LX", -0.9f, "steer setting=-1.000000"},
        {"truck", "LY", 0.62f, "accelcontrol setting=-1.000000"},
        {"truck", "RX", 0.2f, "leverSet leverNr=0 setting=0.000000"},
        {"truck", "RX", 0.62f, "leverSet leverNr=0 setting=0.500000"},
        {"truck", "RY", 0.62f, "leverSet leverNr=1 setting=-0.500000"},
        {"truck", "RT", 1.0f, "leverSet leverNr=3 setting=1.000000"},
        {"truck", "LT", 1.0f, "leverSet leverNr=3 setting=-1.000000"},
        {"dumpTruck", "LX", 0.05f, "steer setting=0.050000"},
        {"dumpTruck", "LY", -0.62f, "accelcontrol setting=0.500000"},
        {"dumpTruck", "RX", 0.9f, ""},
        {"forkLift", "RY", -1.0f, "leverSet leverNr=1 setting=1.000000"},
        {"skidLoader", "LY", 0.62f, "leverSet leverNr=0 setting=-0.500000"},
        {"skidLoader", "RT", 0.62f, "leverSet leverNr=1 setting=0.500000"},
        {"skyCrane", "LY", 0.1f, "leverSet leverNr=0 setting=-0.100000"},
        {"skyCrane", "RX", 0.62f, "cycliccontrol x=0.000000 y=-0.500000"},
        {"skyCrane", "RY", 0.62f, "cycliccontrol x=-0.500000 y=-0.000000"},
    };
    for (const PadCase& c : cases) {
        const std::string sw = std::string("vehicleSwitch vehicle=") + c.vehicle;
        nfy_msg(sw.c_str());
        take();
        view_setControllerAxisValue(c.axis, c.value);
        const std::vector<std::string> got = take();
        if (!*c.expect)
            EXPECT_TRUE(got.empty()) << c.vehicle << " " << c.axis;
        else
            EXPECT_EQ(got, std::vector<std::string>{c.expect}) << c.vehicle << " " << c.axis << " " << c.value;
    }
    // The pad hides the touch controls it replaces.
    EXPECT_TRUE(view_gamepadActive);
    for (int v : {VIEW_STEER, VIEW_LEVER0, VIEW_LEVER1, VIEW_LEVER4, VIEW_ACCEL})
        EXPECT_FALSE(view_enabled[v]) << v;
}

// In camera mode the stick values are stored without posting. They are turned into camera deltas
// only by view_update, scaled by the 1/60 s frame. Once R1 is released, the D-pad and X set levers
// again.
TEST_F(ViewTest, PadShoulderButtonTurnsSticksIntoCameraRates) {
    view_setControllerButtonValue("BUT-R1", true);
    ASSERT_TRUE(view_cameraMode);
    view_setControllerAxisValue("RX", 0.62f);
    view_setControllerAxisValue("LY", 1.0f);
    EXPECT_TRUE(take().empty());
    view_update(1.0f / 60);
    EXPECT_EQ(take(), (std::vector<std::string>{"cameraControl elevationDelta=0.000000 orbitDelta=-0.016667",
                                                "cameraControl distScale=1.016667"}));
    view_setControllerButtonValue("BUT-R1", false);
    EXPECT_FALSE(view_cameraMode);
    view_setControllerButtonValue("DPAD-U", true);
    view_setControllerButtonValue("DPAD-U", false);
    view_setControllerButtonValue("BUT-X", true);
    EXPECT_EQ(take(), (std::vector<std::string>{"leverSet leverNr=2 setting=0.900000",
                                                "leverSet leverNr=2 setting=0.000000",
                                                "leverSet leverNr=4 setting=-0.600000"}));
}

// While the menu buttons are shown, X, Y, D-pad left and D-pad right map to options 2, 1, 0 and 4.
// L1 and R1 move the attachment, and R1 does not switch on camera mode. With the tutorial screen
// up, the button presses and the stick together give a single advance.
TEST_F(ViewTest, PadButtonsOnTheMenuAndInTheTutorial) {
    for (const char* b : {"BUT-X", "BUT-Y", "DPAD-L", "DPAD-R", "BUT-L1", "BUT-R1"}) {
        // Other modules in this process may react (play starts a level): keep the menu up.
        view_enabled[VIEW_MENUBUTTONS] = true;
        view_enabled[VIEW_SCREEN] = false;
        view_setControllerButtonValue(b, true);
        view_setControllerButtonValue(b, false);
    }
    if (wld_created)
        wld_destroy();
    EXPECT_FALSE(view_cameraMode);
    std::vector<std::string> menu = with("menuOption");
    for (const std::string& m : posted)
        if (m.find("Attachment") != std::string::npos)
            menu.push_back(m);
    posted.clear();
    EXPECT_EQ(menu, (std::vector<std::string>{"menuOption index=2", "menuOption index=1", "menuOption index=0",
                                              "menuOption index=4", "prevAttachment", "nextAttachment"}));
    view_enabled[VIEW_SCREEN] = true;
    view_setControllerButtonValue("BUT-Y", true);
    view_setControllerAxisValue("LX", 1.0f);
    view_setControllerButtonValue("BUT-X", false);
    view_setControllerButtonValue("BUT-X", true);
    view_enabled[VIEW_SCREEN] = false;
    EXPECT_EQ(with("nextTutorialStage"), (std::vector<std::string>{"nextTutorialStage"}));
}

// Columns are counted across the 640..1280 button row with both edges inside, so 1280 gives 4 and
// 640 gives 0. The picture's right edge is 576 + 768 = 1344. The settings rows run from y = 332 to
// 332 + 192 = 524, and those two ends give rows 0 and 3.
TEST_F(ViewTest, MenuColumnsAndSettingsRows) {
    view_enabled[VIEW_WORLD] = false; // as on the menu screens
    view_enabled[VIEW_MENU] = view_enabled[VIEW_MENUBUTTONS] = true;
    down(1, 1280, 50); // the button row's right edge
    down(2, 640, 50);
    down(3, 1344, 600); // the picture's right edge
    down(4, 1000, 50, 1); // not the first pointer: no message
    EXPECT_EQ(take(), (std::vector<std::string>{"menuOption index=4", "menuOption index=0", "menuGraphic index=4"}));
    view_enabled[VIEW_MENU] = view_enabled[VIEW_MENUBUTTONS] = false;
    view_enabled[VIEW_SETTINGS] = true;
    down(5, 900, 332);
    down(6, 900, 524); // top edge
    view_enabled[VIEW_SETTINGS] = false;
    EXPECT_EQ(take(), (std::vector<std::string>{"settingsTouch index=0", "settingsTouch index=3"}));
}

// One pointer id is held in three slots. Only the first slot acts on a move; 64 px gives 0.5 on
// lever 0. The release frees all three slots, so a second release posts nothing.
TEST_F(ViewTest, ReleaseFreesEverySlotOfThePointer) {
    view_enabled[VIEW_CYCLIC] = true;
    down(7, 1400, 128); // lever 0 (index 5 beats the cyclic pad)
    down(7, 1200, 250); // cyclic pad above the pedal
    down(7, 1700, 128); // lever 3
    move(7, 1700, 192); // only the first slot holding the pointer acts
    EXPECT_EQ(take(), (std::vector<std::string>{"leverMoved leverNr=0 delta=0.500000"}));
    up(7);
    EXPECT_EQ(take(), (std::vector<std::string>{"leverUp leverNr=0", "leverUp leverNr=3",
                                                "cycliccontrol x=0.000000 y=-0.000000"}));
    up(7);
    EXPECT_TRUE(take().empty());
}

// From (1250, 128), a move of +64 px in x and in y gives 0.5 on both pad axes, and the posted y
// has the opposite sign. Releasing the pad centres it. The pedal is clamped at 1, and its release
// posts 0.
TEST_F(ViewTest, PedalAndCyclicDragsAndRelease) {
    view_enabled[VIEW_CYCLIC] = true;
    view_enabled[VIEW_ACCEL] = false;
    down(1, 1250, 128);
    move(1, 1314, 192); // right and up: x=+0.5, y=+0.5 on the pad
    EXPECT_EQ(take(), (std::vector<std::string>{"cycliccontrol x=0.500000 y=-0.500000"}));
    up(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"cycliccontrol x=0.000000 y=-0.000000"}));
    view_enabled[VIEW_CYCLIC] = false;
    view_enabled[VIEW_ACCEL] = true;
    down(2, 1200, 100);
    move(2, 1200, 300); // past the top: clamped
    up(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"accelcontrol setting=1.000000", "accelcontrol setting=0"}));
    EXPECT_FLOAT_EQ(view_accelValue(), 0.0f);
}

// Each switch sets the controls of the named vehicle and leaves pause and the world enabled. An
// unknown name keeps the truck's flags but still sets the wheel back to 0.
TEST_F(ViewTest, VehicleSwitchSelectsTheControls) {
    struct {
        const char* vehicle;
        bool steer, l0, l1, l2, cyclic, accel;
    } rows[] = {
        {"dumpTruck", true, false, true, false, false, true},  {"forkLift", true, true, true, false, false, true},
        {"skidLoader", false, true, true, true, false, false}, {"skyCrane", false, true, true, false, true, false},
        {"truck", true, true, true, true, false, true},
    };
    view_enabled[VIEW_PAUSE] = true;
    for (const auto& r : rows) {
        const std::string sw = std::string("vehicleSwitch vehicle=") + r.vehicle;
        nfy_msg(sw.c_str());
        EXPECT_EQ(view_enabled[VIEW_STEER], r.steer) << r.vehicle;
        EXPECT_EQ(view_enabled[VIEW_LEVER0], r.l0) << r.vehicle;
        EXPECT_EQ(view_enabled[VIEW_LEVER1], r.l1) << r.vehicle;
        for (int v = VIEW_LEVER2; v <= VIEW_LEVER4; ++v)
            EXPECT_EQ(view_enabled[v], r.l2) << r.vehicle;
        EXPECT_EQ(view_enabled[VIEW_CYCLIC], r.cyclic) << r.vehicle;
        EXPECT_EQ(view_enabled[VIEW_ACCEL], r.accel) << r.vehicle;
        EXPECT_TRUE(view_enabled[VIEW_PAUSE] && view_enabled[VIEW_WORLD]) << r.vehicle;
    }
    // An unknown vehicle leaves the flags alone but still resets the controls.
    view_setKeyStatus("ri", true);
    view_update(0.1f);
    view_setKeyStatus("ri", false);
    nfy_msg("vehicleSwitch vehicle=hovercraft");
    EXPECT_TRUE(view_enabled[VIEW_LEVER2]);
    EXPECT_FLOAT_EQ(view_steerValue(), 0.0f);
}
} // namespace
