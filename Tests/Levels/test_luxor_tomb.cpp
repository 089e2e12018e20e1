// Level 9, luxor: the valley and the tomb at rest, the goal (with its edge
// cases), and a playthrough that lifts the slab off, lowers the queen's
// coffin in beside the pharaoh's and closes the tomb again.
#include <cstdio>
#include <functional>

#include "player_breakin.h"
#include "tombseal.h"

namespace {

using breakin::clampd;
using breakin::Controls;
using breakin::Ending;

class LuxorTombTest : public breakin::LevelFixture {
  protected:
    void SetUp() override {
        startLevel(9);
        begin();
    }
    void begin() {
        ASSERT_NE(nullptr, truck = wld_truck());
        ASSERT_EQ(1, find("tombseal", &slab, 1));
        ASSERT_EQ(2, find("coffin", coffins, 3));
    }
    void restartLevel() {
        restart(9);
        begin();
    }
    DynamicWorldObj* slab = nullptr;
    DynamicWorldObj* coffins[3] = {};
};

TEST_F(LuxorTombTest, StartsAtRest) {
    run(300);
    // the slab rests on the tomb's walls (tops at 0.507) with its rims outside them
    EXPECT_NEAR(2.0, slab->pos().x, 0.005);
    EXPECT_NEAR(-2.0, slab->pos().y, 0.005);
    EXPECT_NEAR(0.557, slab->pos().z, 0.005);
    EXPECT_GT(slab->up().z, 0.999f);
    EXPECT_LT(slab->lvel().length(), 0.01f);
    // the pharaoh on the chamber floor (0.3), the queen on her bier (top 0.4)
    const float want[2][3] = {{2.0f, -2.4f, 0.4f}, {3.0f, 1.5f, 0.5f}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(want[i][0], coffins[i]->pos().x, 0.005);
        EXPECT_NEAR(want[i][1], coffins[i]->pos().y, 0.005);
        EXPECT_NEAR(want[i][2], coffins[i]->pos().z, 0.005);
        EXPECT_GT(coffins[i]->up().z, 0.999f);
        EXPECT_LT(coffins[i]->lvel().length(), 0.01f);
    }
    // the truck on the sand (z 0) on its four wheels
    EXPECT_TRUE(breakin::finite(truck->pos()));
    EXPECT_NEAR(-6.0, truck->pos().x, 0.05);
    EXPECT_NEAR(0.0, truck->pos().y, 0.05);
    EXPECT_NEAR(0.33, truck->pos().z, 0.05);
    EXPECT_GT(truck->up().z, 0.99f);
    EXPECT_LT(truck->lvel().length(), 0.02f);
    for (int w = 0; w < 4; ++w)
        EXPECT_NEAR(0.2, truck->wheelPos(w).z, 0.03) << "wheel " << w;
    EXPECT_EQ(0, Ending::count());
}

// The finished state set up directly, and its edges. The goal looks at the
// poses each update starts from, so one update after placing decides.
TEST_F(LuxorTombTest, GoalNeedsBothCoffinsInsideAndTheSlabBack) {
    struct Case {
        const char* what;
        float coffin[3]; // the queen's coffin
        float slab[3];
        int endings;
    } cases[] = {
        {"queen beside the pharaoh, slab on", {2.0f, -1.75f, 0.4f}, {2.0f, -2.0f, 0.557f}, 1},
        {"coffin at z 0.5 exactly counts", {2.0f, -1.75f, 0.5f}, {2.0f, -2.0f, 0.557f}, 1},
        {"coffin higher than 0.5", {2.0f, -1.75f, 0.51f}, {2.0f, -2.0f, 0.557f}, 0},
        {"coffin past x 2.8", {2.85f, -1.75f, 0.4f}, {2.0f, -2.0f, 0.557f}, 0},
        {"coffin past y -1.2", {2.0f, -1.15f, 0.4f}, {2.0f, -2.0f, 0.557f}, 0},
        {"coffin on its bier", {3.0f, 1.5f, 0.5f}, {2.0f, -2.0f, 0.557f}, 0},
        {"slab 0.15 off in x still counts", {2.0f, -1.75f, 0.4f}, {1.85f, -2.0f, 0.557f}, 1},
        {"slab 0.15 off in y still counts", {2.0f, -1.75f, 0.4f}, {2.0f, -1.85f, 0.557f}, 1},
        {"slab 0.16 off in x", {2.0f, -1.75f, 0.4f}, {1.84f, -2.0f, 0.557f}, 0},
        {"slab 0.05 high still counts", {2.0f, -1.75f, 0.4f}, {2.0f, -2.0f, 0.6069f}, 1},
        {"slab 0.06 high", {2.0f, -1.75f, 0.4f}, {2.0f, -2.0f, 0.617f}, 0},
        {"slab set aside", {2.0f, -1.75f, 0.4f}, {0.0f, -2.0f, 0.15f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartLevel();
        run(10);
        place(coffins[1], c.coffin[0], c.coffin[1], c.coffin[2]);
        place(slab, c.slab[0], c.slab[1], c.slab[2]);
        wld_update(1 / 60.0f, true);
        ASSERT_EQ(c.endings, Ending::count());
        if (c.endings) {
            EXPECT_EQ(1, Ending::win());
        }
    }
}

// The truck in the river is lost; lost and won in the same update is a win.
TEST_F(LuxorTombTest, TruckInTheRiverLosesUnlessTheJobIsDone) {
    struct Case {
        bool done;
        int win;
    } cases[] = {{false, 0}, {true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.done);
        restartLevel();
        run(10);
        if (c.done)
            place(coffins[1], 2.0, -1.75, 0.4);
        // on the river bed (z -2.8), well below -2
        const dReal* p = dBodyGetPosition(truck->body);
        shiftTruck(0 - p[0], 8.0 - p[1], -2.45 - p[2]);
        wld_update(1 / 60.0f, true);
        EXPECT_LT(truck->pos().z, -2.0f);
        ASSERT_EQ(1, Ending::count());
        EXPECT_EQ(c.win, Ending::win());
    }
}

// A player's way through. The truck works from the line y = -0.25 facing
// east, the crane pointing south over the tomb or north over the bier, so
// the two-jaw grapple always closes across the slab's handle and across the
// coffins. The slab is carried by driving, not by turning the crane: set
// down behind, west of the tomb, and fetched back the same way at the end.
TEST_F(LuxorTombTest, PlaythroughReburiesTheQueen) {
    Controls ctl;
    breakin::Driver drv(ctl, truck);
    breakin::CraneOp crane(ctl, truck);
    int frame = 0;
    const int limit = 60 * 240;
    auto step = [&]() {
        wld_update(1 / 60.0f, true);
        ++frame;
    };
    auto until = [&](int max, const std::function<bool()>& fn) {
        const int f0 = frame;
        while (frame < limit && frame - f0 < max && !fn())
            step();
        crane.hold();
        return frame - f0 < max && frame < limit;
    };
    auto settle = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            step();
    };
    // where the truck stops on its line: at the tomb, at the bier, and west of the tomb for the slab
    const float Y = -0.25f, AT_TOMB = 2.2f, AT_BIER = 3.1f, AT_SLAB = -0.1f;
    // the coffin is held by the jaws' grip on its sides: they keep closing all the while
    auto holdJaws = [&]() { crane.squeeze(-0.4); };

    float hang = 0.34f; // how far the slab hangs below the ring

    // grips the slab's handle from above (the crane across it), closes the
    // jaws under the handle and lifts the slab clear of the walls
    auto gripSlab = [&]() {
        const vec3_t h = slab->pos();
        // the jaws' hooks close round the handle's lower half, clear of the slab
        const float grip = h.z + 0.305f;
        ASSERT_TRUE(until(900, [&]() { return crane.ringAt(vec3_t(h.x, h.y, h.z + 0.75f), 0.6, 0.01); }));
        ASSERT_TRUE(until(300, [&]() { return crane.jawTo(0.96, 0.04); }));
        ctl.lever(Controls::GRAPPLE, 0);
        // down the ramp, then a moment to settle, centred on the handle all the way
        int k = 0;
        const int down = (int)((0.75f - 0.305f) / 0.003f) + 60;
        until(down, [&]() {
            crane.ringAt(vec3_t(h.x, h.y, std::max(grip, h.z + 0.75f - 0.003f * ++k)), crane.elevation(), 0.012, true);
            return false;
        });
        int c = 0;
        until(200, [&]() {
            crane.squeeze(-0.4);
            return ++c > 120;
        });
        ctl.lever(Controls::GRAPPLE, 0); // the jaws stay where they closed
        // up until its rims clear the tomb's walls
        const float top = std::max(grip + 0.55f, 1.35f);
        k = 0;
        until(900, [&]() {
            const float z = std::min(top, grip + 0.004f * ++k);
            return crane.ringAt(vec3_t(h.x, h.y, z), crane.elevation(), 0.02, true) && z >= top;
        });
        printf("slab lifted after %d frames to %.2f %.2f %.2f (jaws %.2f)\n", frame, slab->pos().x, slab->pos().y,
               slab->pos().z, crane.jaw());
        ASSERT_GT(slab->pos().z, 0.85f) << "the slab hangs from the grapple, clear of the walls";
        hang = crane.ring().z - slab->pos().z;
    };

    // 1. to the tomb, the slab off and carried back west of it, set down
    ASSERT_TRUE(until(1500, [&]() { return drv.alongLine(AT_TOMB, Y, 0, false, 0.7); }));
    gripSlab();
    ASSERT_TRUE(until(1500, [&]() { return drv.alongLine(AT_SLAB, Y, 0, true, 0.25); }));
    settle(60);
    {
        const vec3_t r = crane.ring();
        ASSERT_TRUE(until(900, [&]() {
            crane.ringTo(vec3_t(r.x, r.y, 0.5f), crane.elevation(), 3.0);
            return slab->pos().z < 0.2f && slab->lvel().length() < 0.02f;
        }));
    }
    until(300, [&]() { return crane.jawTo(1.1, 0.05); });
    ctl.lever(Controls::GRAPPLE, 0);
    {
        const vec3_t r = crane.ring();
        until(600, [&]() { return crane.ringTo(vec3_t(r.x, r.y, 1.2f), crane.elevation(), 3.0); });
    }
    printf("slab set aside after %d frames at %.2f %.2f %.2f\n", frame, slab->pos().x, slab->pos().y, slab->pos().z);
    crane.resetAim();

    // 2. the queen from her bier: crane north, jaws across the coffin
    ASSERT_TRUE(until(900, [&]() {
        const vec3_t pv = crane.pivot();
        return crane.ringTo(vec3_t(pv.x + 1.3f, pv.y, 1.3f), 0.6, 3.0);
    }));
    ASSERT_TRUE(until(900, [&]() { return drv.alongLine(AT_BIER, Y, 0, false, 0.4); }));
    const vec3_t q = coffins[1]->pos();
    const float cgrip = 0.6f; // the jaws' tips on the coffin's sides, just above its bottom
    ASSERT_TRUE(until(900, [&]() { return crane.ringAt(vec3_t(q.x, q.y, 1.0f), 0.6, 0.01); }));
    until(300, [&]() { return crane.jawTo(1.3, 0.05); });
    ctl.lever(Controls::GRAPPLE, 0);
    int k = 0;
    until((int)((1.0f - cgrip) / 0.003f) + 60, [&]() {
        crane.ringAt(vec3_t(q.x, q.y, std::max(cgrip, 1.0f - 0.003f * ++k)), crane.elevation(), 0.012, true);
        return false;
    });
    int c = 0;
    until(300, [&]() {
        crane.squeeze(-0.4);
        return ++c > 120;
    });
    printf("coffin gripped, jaws at %.2f\n", crane.jaw());
    k = 0;
    until(900, [&]() {
        holdJaws();
        const float z = std::min(1.1f, cgrip + 0.004f * ++k);
        return crane.ringAt(vec3_t(q.x, q.y, z), crane.elevation(), 0.02, true) && z >= 1.1f;
    });
    printf("coffin lifted after %d frames to %.2f %.2f %.2f, level %.2f\n", frame, coffins[1]->pos().x,
           coffins[1]->pos().y, coffins[1]->pos().z, coffins[1]->up().z);
    ASSERT_GT(coffins[1]->pos().z, 0.75f) << "the coffin hangs from the grapple";
    // round by the east to the south, then back along the line to the tomb
    for (float a : {0.0f, -1.5708f}) {
        const vec3_t pv = crane.pivot();
        ASSERT_TRUE(until(900, [&]() {
            holdJaws();
            return crane.ringTo(vec3_t(pv.x + 1.6f * std::cos(a), pv.y + 1.6f * std::sin(a), 1.1f), 0.6, 3.0);
        }));
    }
    ASSERT_TRUE(until(900, [&]() {
        holdJaws();
        return drv.alongLine(AT_TOMB, Y, 0, true, 0.25);
    }));
    printf("coffin over the tomb after %d frames at %.2f %.2f %.2f\n", frame, coffins[1]->pos().x, coffins[1]->pos().y,
           coffins[1]->pos().z);
    // the truck stopped with the coffin over the free side of the chamber:
    // let it swing out, then straight down onto the chamber floor
    // the free side of the chamber; aimed a little east, as the coffin comes to
    // rest a little west of where it hung once its lower end touches the floor
    const vec3_t slot(2.2f, -1.75f, 0.0f);
    ASSERT_TRUE(until(300, [&]() {
        holdJaws();
        return crane.crane()->grapple->lvel().length() < 0.02f;
    }));
    // one correction by where the coffin hangs, then let it settle again
    vec3_t over = crane.ring();
    {
        const vec3_t cp = coffins[1]->pos();
        over = vec3_t(over.x + (slot.x - cp.x), over.y + (slot.y - cp.y), over.z);
        until(600, [&]() {
            holdJaws();
            return crane.ringTo(over, crane.elevation(), 1.0);
        });
        until(300, [&]() {
            holdJaws();
            return crane.crane()->grapple->lvel().length() < 0.02f;
        });
    }
    // down until the coffin's lower end touches the floor, then let go: it settles flat
    k = 0;
    float lowest = coffins[1]->pos().z;
    int stalled = 0;
    ASSERT_TRUE(until(900, [&]() {
        holdJaws();
        crane.ringTo(vec3_t(over.x, over.y, std::max(0.6f, over.z - 0.002f * ++k)), crane.elevation(), 1.0);
        const float z = coffins[1]->pos().z;
        stalled = (z > lowest - 0.0005f) ? stalled + 1 : 0;
        lowest = std::min(lowest, z);
        return z < 0.55f && stalled > 8;
    })) << "coffin at " << coffins[1]->pos().x << " " << coffins[1]->pos().y << " " << coffins[1]->pos().z;
    until(300, [&]() { return crane.jawTo(1.3, 0.05); });
    ctl.lever(Controls::GRAPPLE, 0);
    {
        const vec3_t r = crane.ring();
        until(600, [&]() { return crane.ringTo(vec3_t(r.x, r.y, 1.2f), crane.elevation(), 3.0); });
    }
    printf("queen laid in after %d frames at %.2f %.2f %.2f\n", frame, coffins[1]->pos().x, coffins[1]->pos().y,
           coffins[1]->pos().z);

    // 3. back for the slab, carried to the tomb, aimed by where it hangs and set down on the walls
    ASSERT_TRUE(until(1500, [&]() { return drv.alongLine(AT_SLAB, Y, 0, true, 0.3); }));
    crane.resetAim();
    gripSlab();
    ASSERT_TRUE(until(1500, [&]() { return drv.alongLine(AT_TOMB, Y, 0, false, 0.25); }));
    settle(60);
    // the slab turns with the crane: stop the truck where the crane's heading
    // towards the tomb lines the slab up with the walls (it is square, so
    // any quarter turn will do)
    for (int pass = 0; pass < 2; ++pass) {
        const double quarter = M_PI / 2;
        const double sy = std::atan2(slab->fwd().y, slab->fwd().x);
        const double off = sy - quarter * std::floor(sy / quarter + 0.5);
        const double want = crane.yaw() - off; // the crane's heading that squares the slab
        const double px = 2.0 - 1.75 * std::tan(want + quarter);
        const double at = clampd(px + 0.1, AT_TOMB - 0.4, AT_TOMB + 0.4);
        printf("slab turned %.3f: truck to %.3f\n", off, at);
        ASSERT_TRUE(until(900, [&]() { return drv.alongLine(at, Y, 0, drv.heading() < 10 && truck->pos().x > at, 0.2); }));
        settle(60);
    }
    const float hz = 0.557f + hang; // the ring's height when the slab sits on the walls
    ASSERT_TRUE(until(900, [&]() {
        const vec3_t sp = slab->pos(), r = crane.ring();
        return crane.ringTo(vec3_t(r.x + (2.0f - sp.x), r.y + (-2.0f - sp.y), hz + 0.15f), crane.elevation(), 1.0) &&
               std::fabs(sp.x - 2.0f) < 0.02f && std::fabs(sp.y + 2.0f) < 0.02f;
    }));
    k = 0;
    until(900, [&]() {
        const vec3_t r = crane.ring();
        crane.ringTo(vec3_t(r.x, r.y, std::max(hz - 0.05f, hz + 0.15f - 0.002f * ++k)), crane.elevation(), 1.0);
        return Ending::count() > 0 || (slab->pos().z < 0.57f && slab->lvel().length() < 0.01f);
    });
    until(300, [&]() { return crane.jawTo(1.3, 0.05); });
    ctl.lever(Controls::GRAPPLE, 0);
    {
        const vec3_t r = crane.ring();
        until(400, [&]() { return crane.ringTo(vec3_t(r.x, r.y, 1.4f), crane.elevation(), 3.0); });
    }
    ctl.releaseAll();
    settle(60);
    printf("slab yaw %.3f\n", std::atan2(slab->fwd().y, slab->fwd().x));
    printf("endGame after %d frames: slab at %.3f %.3f %.3f, coffins at %.2f %.2f %.2f and %.2f %.2f %.2f\n", frame,
           slab->pos().x, slab->pos().y, slab->pos().z, coffins[0]->pos().x, coffins[0]->pos().y, coffins[0]->pos().z,
           coffins[1]->pos().x, coffins[1]->pos().y, coffins[1]->pos().z);
    ASSERT_EQ(1, Ending::count());
    EXPECT_EQ(1, Ending::win());
    EXPECT_LT(frame, limit);
}

} // namespace
