// Level 2, lockdown: the hangar, the sealed gate, the goal, and a playthrough
// that pulls both pins with the hooked grapple and rams the door over.
#include <cstdio>
#include <functional>

#include "player_breakin.h"
#include "seal.h"

namespace {

using breakin::Controls;
using breakin::Ending;

const float DECK = 0.21f; // the deck and the apron; the sill in the gate is at 0

class LockdownTest : public breakin::LevelFixture {
  protected:
    void SetUp() override {
        startLevel(2);
        begin();
    }
    void begin() {
        ASSERT_NE(nullptr, truck = wld_truck());
        ASSERT_EQ(2, find("sealpin", pins, 4));
        ASSERT_EQ(1, find("sealdoor", &door, 1));
    }
    void restartLevel() {
        restart(2);
        begin();
    }
    DynamicWorldObj* pins[4] = {};
    DynamicWorldObj* door = nullptr;
};

TEST_F(LockdownTest, StartsAtRestWithTheGateSealed) {
    run(300);
    const float pinY[2] = {0.6f, -0.6f};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(3.0, pins[i]->pos().x, 0.005);
        EXPECT_NEAR(pinY[i], pins[i]->pos().y, 0.005);
        EXPECT_NEAR(0.43, pins[i]->pos().z, 0.005); // foot on its socket floor at 0.03
        EXPECT_GT(pins[i]->up().z, 0.999f);
        EXPECT_LT(pins[i]->lvel().length(), 0.01f);
    }
    EXPECT_NEAR(3.0, door->pos().x, 0.005);
    EXPECT_NEAR(0.0, door->pos().y, 0.005);
    EXPECT_NEAR(0.3, door->pos().z, 0.005); // leaf on the sill at 0
    EXPECT_GT(door->up().z, 0.999f);
    EXPECT_LT(door->lvel().length(), 0.01f);
    // the truck stands on the hangar floor (z -0.7) on its four wheels
    EXPECT_TRUE(breakin::finite(truck->pos()));
    EXPECT_NEAR(-5.0, truck->pos().x, 0.05);
    EXPECT_NEAR(0.0, truck->pos().y, 0.05);
    EXPECT_NEAR(-0.7 + 0.33, truck->pos().z, 0.05);
    EXPECT_GT(truck->up().z, 0.99f);
    EXPECT_LT(truck->lvel().length(), 0.02f);
    for (int w = 0; w < 4; ++w)
        EXPECT_NEAR(-0.5, truck->wheelPos(w).z, 0.03) << "wheel " << w;
    EXPECT_EQ(0, Ending::count());
}

// The truck set down on the apron: only x > 5.0 wins, 5.0 itself does not.
TEST_F(LockdownTest, GoalIsTheTruckPastXFive) {
    struct Case {
        float x;
        int endings;
    } cases[] = {{4.9f, 0}, {5.0f, 0}, {5.02f, 1}, {8.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        restartLevel();
        run(30);
        const dReal* p = dBodyGetPosition(truck->body);
        shiftTruck(c.x - p[0], -p[1], DECK + 0.34f - p[2]);
        wld_update(1 / 60.0f, true); // the goal sees the pose this update started from
        EXPECT_NEAR(c.x, truck->pos().x, 1e-6);
        ASSERT_EQ(c.endings, Ending::count());
        if (c.endings) {
            EXPECT_EQ(1, Ending::win());
        }
    }
}

// The truck rams the door with its crane stowed: pinned (by both pins or by
// either one) the gate holds; with both pins pulled the door goes over into
// the trough and the truck drives across it to the win.
TEST_F(LockdownTest, GateHoldsUntilBothPinsArePulled) {
    struct Case {
        const char* what;
        bool pull[2];
        bool opens;
    } cases[] = {
        {"both pins in", {false, false}, false},
        {"left pin pulled", {true, false}, false},
        {"right pin pulled", {false, true}, false},
        {"both pulled", {true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartLevel();
        for (int i = 0; i < 2; ++i)
            if (c.pull[i])
                place(pins[i], 1.0, i == 0 ? 3.0 : -3.0, DECK + 0.06, 0); // lying aside on the deck
        if (c.pull[0] || c.pull[1]) {
            dMatrix3 r;
            dRFromAxisAndAngle(r, 1, 0, 0, M_PI / 2);
            for (int i = 0; i < 2; ++i)
                if (c.pull[i])
                    dBodySetRotation(pins[i]->body, r);
        }
        Controls ctl;
        breakin::Driver drv(ctl, truck);
        int f = 0;
        while (f < 1500 && Ending::count() == 0) {
            drv.alongLine(8, 0, 0, false, 0.8);
            wld_update(1 / 60.0f, true);
            ++f;
        }
        ctl.releaseAll();
        if (c.opens) {
            EXPECT_EQ(1, Ending::count());
            EXPECT_EQ(1, Ending::win());
            EXPECT_LT(door->up().z, 0.2f); // lying in the trough
        } else {
            EXPECT_EQ(0, Ending::count());
            EXPECT_GT(door->up().z, 0.99f);
            EXPECT_NEAR(3.0, door->pos().x, 0.03);
            EXPECT_LT(truck->pos().x, 2.6f);
        }
    }
}

// A player's way through: up onto the deck, each pin gripped under its head
// with the hooked grapple and lifted out of door and socket, set down aside,
// then the crane stowed and the door rammed over.
TEST_F(LockdownTest, PlaythroughPullsThePinsAndDrivesOut) {
    Controls ctl;
    breakin::Driver drv(ctl, truck);
    breakin::CraneOp crane(ctl, truck);
    int frame = 0;
    const int limit = 60 * 150;
    auto step = [&]() {
        wld_update(1 / 60.0f, true);
        ++frame;
    };
    // runs fn once a frame until it says done; false when it ran out of time
    auto until = [&](int max, const std::function<bool()>& fn) {
        const int f0 = frame;
        while (frame < limit && frame - f0 < max && !fn())
            step();
        crane.hold();
        return frame - f0 < max && frame < limit;
    };

    // 1. up the ramp; the crane raised clear of the door before the last metre
    ASSERT_TRUE(until(1200, [&]() { return drv.alongLine(1.3, 0, 0, false, 0.6); }));
    ASSERT_TRUE(until(600, [&]() { return crane.ringAt(vec3_t(2.5f, 0, 1.6f), 0.6, 0.03); }));
    ASSERT_TRUE(until(600, [&]() { return drv.alongLine(1.85, 0, 0, false, 0.3, 0.01); }));
    printf("at the gate after %d frames\n", frame);

    // 2. the pins, left then right
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const vec3_t pin = pins[i]->pos();
        const float side = pin.y > 0 ? 1.0f : -1.0f;
        const float grip = 0.92f, above = 1.25f, out = 1.75f;
        // from a point in front of the truck, clear of the jambs
        const vec3_t home(crane.pivot().x + 1.15f, crane.pivot().y, 1.55f);
        ASSERT_TRUE(until(600, [&]() { return crane.ringTo(home, 0.6, 3.0); }));
        ASSERT_TRUE(until(900, [&]() { return crane.ringAt(vec3_t(pin.x, pin.y, above), 0.6, 0.01); }));
        ASSERT_TRUE(until(300, [&]() { return crane.jawTo(1.15, 0.04); }));
        ctl.lever(Controls::GRAPPLE, 0);
        // down round the head, slowly, keeping centred
        int k = 0;
        ASSERT_TRUE(until(900, [&]() {
            const float z = std::max(grip, above - 0.003f * ++k);
            return crane.ringAt(vec3_t(pin.x, pin.y, z), crane.elevation(), 0.012, true) && z <= grip;
        }));
        // close under the head: the hooks stop on the pin's shaft (the prong over
        // the door's cross bar rests on it, so the grapple may not count the pin as held)
        int closing = 0;
        ASSERT_TRUE(until(240, [&]() {
            crane.squeeze(-0.4);
            return ++closing > 120;
        }));
        EXPECT_LT(crane.jaw(), 0.7) << "the hooks are under the head";
        // straight up out of the door and the socket
        k = 0;
        ASSERT_TRUE(until(900, [&]() {
            crane.squeeze(-0.4);
            const float z = std::min(out, grip + 0.004f * ++k);
            return crane.ringAt(vec3_t(pin.x, pin.y, z), crane.elevation(), 0.015, true) && z >= out;
        }));
        EXPECT_GT(pins[i]->pos().z - 0.4f, 0.75f) << "the pin's foot clears the door";
        // back out of the opening, then aside, well off the way, and let go
        ASSERT_TRUE(until(600, [&]() {
            crane.squeeze(-0.4);
            return crane.ringTo(vec3_t(2.45f, pin.y, out), crane.elevation(), 3.0);
        }));
        const vec3_t pv = crane.pivot();
        const vec3_t park(pv.x + 0.1f, pv.y + side * 1.5f, 1.5f);
        ASSERT_TRUE(until(900, [&]() {
            crane.squeeze(-0.4);
            return crane.ringTo(park, 0.8, 3.0);
        }));
        // stand it on the deck, open wide so the hooks clear its head, and lift the grapple off
        ASSERT_TRUE(until(900, [&]() {
            crane.squeeze(-0.4);
            return crane.ringTo(vec3_t(park.x, park.y, DECK + 0.83f), 0.8, 3.0);
        }));
        until(150, [&]() { return crane.jawTo(1.35, 0.06); }); // as far as the prongs go
        ctl.lever(Controls::GRAPPLE, 0);
        ASSERT_TRUE(until(600, [&]() { return crane.ringTo(vec3_t(park.x, park.y, 1.7f), 0.8, 3.0); }));
        // the jaws closed again once the pin has dropped off them
        ASSERT_TRUE(until(300, [&]() { return pins[i]->pos().z < DECK + 0.15f; }));
        for (int c = 0; c < 60; ++c) {
            crane.squeeze(-0.5);
            step();
        }
        ctl.lever(Controls::GRAPPLE, 0);
        crane.resetAim();
        printf("pin %d out after %d frames, lying at %.2f %.2f %.2f\n", i, frame, pins[i]->pos().x, pins[i]->pos().y,
               pins[i]->pos().z);
        EXPECT_GT(std::fabs(pins[i]->pos().y), 1.0f) << "the pin lies off the way";
        EXPECT_LT(pins[i]->pos().z, DECK + 0.15f) << "lying on the deck";
    }

    // 3. the grapple low ahead, where it meets the top of the door, then ram the door over and drive out
    const vec3_t pv = crane.pivot();
    ASSERT_TRUE(until(900, [&]() { return crane.ringTo(vec3_t(pv.x + 1.15f, pv.y, DECK + 0.68f), 0.3, 3.0); }));
    until(1500, [&]() {
        drv.alongLine(8, 0, 0, false, 0.8);
        return Ending::count() > 0;
    });
    ctl.releaseAll();
    printf("endGame after %d frames, truck at %.2f %.2f %.2f, door up.z %.2f\n", frame, truck->pos().x,
           truck->pos().y, truck->pos().z, door->up().z);
    ASSERT_EQ(1, Ending::count());
    EXPECT_EQ(1, Ending::win());
    EXPECT_LT(frame, limit);
}

} // namespace
