// Level 1, court: the ball on its tee, the hoop's goal zone and a crane playthrough.
#include <cstdio>

#include "player_skills.h"

namespace {

using skills::EndGameLog;

class CourtTest : public skills::LevelTest {
  protected:
    void SetUp() override {
        startLevel(1);
        truck = wld_truck();
        ASSERT_NE(nullptr, truck);
        DynamicWorldObj* b[2];
        ASSERT_EQ(1, find("soccerball", b, 2));
        ball = b[0];
    }
    void placeBall(double x, double y, double z) {
        dBodySetPosition(ball->body, x, y, z);
        dBodySetLinearVel(ball->body, 0, 0, 0);
        dBodySetAngularVel(ball->body, 0, 0, 0);
        dBodyEnable(ball->body);
    }
    TruckObj* truck = nullptr;
    DynamicWorldObj* ball = nullptr;
};

TEST_F(CourtTest, StartsAtRestWithTheBallOnItsTee) {
    run(300);
    EXPECT_TRUE(skills::finite(ball->pos()));
    EXPECT_NEAR(-3.5, ball->pos().x, 0.005);
    EXPECT_NEAR(0, ball->pos().y, 0.005);
    EXPECT_NEAR(0.6, ball->pos().z, 0.005);
    EXPECT_LT(ball->lvel().length(), 0.01f);
    EXPECT_TRUE(skills::finite(truck->pos()));
    EXPECT_NEAR(-3, truck->pos().x, 0.05);
    EXPECT_NEAR(-1, truck->pos().y, 0.05);
    EXPECT_GT(truck->pos().z, 0.25f);
    EXPECT_LT(truck->pos().z, 0.45f);
    EXPECT_GT(truck->up().z, 0.99f);
    EXPECT_LT(truck->lvel().length(), 0.02f);
    EXPECT_EQ(0, EndGameLog::count());
}

// The goal test on the ball placed by hand (one update sees the placed pose).
TEST_F(CourtTest, GoalZoneIsInsideTheHoopWithStrictBounds) {
    struct Case {
        const char* what;
        double x, y, z;
        int win; // -1: no end
    } cases[] = {
        {"in the ring", 2.35, 0, 1.40, 1},
        {"just above the zone's floor", 2.35, 0, 1.31, 1},
        {"resting at z 1.3 exactly", 2.35, 0, 1.3, -1},
        {"at the top bound 1.45", 2.35, 0, 1.45, -1},
        {"0.07 to the side", 2.35, 0.07, 1.38, -1},
        {"at x 2.42", 2.42, 0, 1.38, -1},
        {"on the floor", 0, 0, 0.11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wld_destroy();
        startLevel(1);
        DynamicWorldObj* b[2];
        find("soccerball", b, 2);
        ball = b[0];
        placeBall(c.x, c.y, c.z);
        wld_update(1 / 60.0f, true);
        if (c.win < 0) {
            EXPECT_EQ(0, EndGameLog::count());
        } else {
            EXPECT_EQ(1, EndGameLog::count());
            EXPECT_EQ(c.win, EndGameLog::lastWin());
        }
    }
}

// The ring lets a ball dropped over its centre fall through the goal zone;
// the floor stops it at z 0.11, which loses after the win.
TEST_F(CourtTest, BallDroppedThroughTheRingWinsOnceAndThenLandsOnTheFloor) {
    placeBall(2.37, 0.03, 1.75);
    int frames = 0;
    while (EndGameLog::count() == 0 && frames < 120) {
        wld_update(1 / 60.0f, true);
        ++frames;
    }
    ASSERT_EQ(1, EndGameLog::count());
    EXPECT_EQ(1, EndGameLog::lastWin());
    run(240);
    EXPECT_EQ(1, EndGameLog::count());
    EXPECT_NEAR(0.11, ball->pos().z, 0.01);
}

// A ball dropped onto the rim's edge does not go through; one dropped on the floor loses.
TEST_F(CourtTest, BallOutsideTheRingDoesNotWin) {
    placeBall(2.35, 0.30, 1.75);
    run(240);
    ASSERT_EQ(1, EndGameLog::count());
    EXPECT_EQ(0, EndGameLog::lastWin());
}

// Ball picked off the tee with the grapple, carried to the hoop and dropped through it.
TEST_F(CourtTest, PlaythroughDropsTheBallThroughTheHoop) {
    skills::Controls ctl;
    skills::Driver drv(ctl);
    skills::CraneOperator crane(ctl, truck);
    int frame = 0;
    const int limit = 60 * 120;
    auto step = [&]() {
        wld_update(1 / 60.0f, true);
        return ++frame < limit;
    };
    const Grapple* grapple = crane.crane()->grapple;
    // 1. open the grapple and lift the crane clear of the ball before turning
    for (bool open = false, up = false; !(open && up) && step();) {
        open = crane.grappleTo(1.0, 0.05);
        up = crane.elevateTo(0.9, 0.03);
    }
    crane.hold();
    // 2. the ring over the ball, then down round it (the hinge is 0.2 above the ring;
    // the ring's rim stays clear of the ball's top)
    const vec3_t b0 = ball->pos();
    for (double above : {0.3, 0.085})
        ASSERT_TRUE(crane.placeOver(b0 + vec3_t(0, 0, (float)above + 0.2f), b0, grapple, 0.008, 0.8, step));
    // 3. close until the grapple has reported the ball as held for a while
    for (int held = 0; held < 20 && step();) {
        crane.grappleTo(-0.2, 0);
        held += crane.crane()->grappledObject() == ball;
    }
    crane.hold();
    // 4. lift it off the tee, then high enough to pass over the ring later, ahead left of the truck
    while (!crane.reach(vec3_t(b0.x, b0.y, 1.3f), 0.8, 0.02) && step()) {
    }
    EXPECT_GT(ball->pos().z, 0.9f);
    const vec3_t carry = truck->pos() + vec3_t(0.3f, 0.8f, 1.75f);
    while (!crane.reach(carry, 1.2, 0.02) && step()) {
    }
    crane.hold();
    // 5. drive along the court to beside the key
    const vec3_t r0 = skills::Driver::rearAxle(truck);
    const double path[2][2] = {{r0.x, r0.y}, {1.5 - 0.45, -0.95}};
    while (!drv.follow(truck, path, 2, false, 0.5) && step()) {
    }
    // 6. the ball 0.22 over the ring's centre (it hangs about 0.26 below the hinge)
    const vec3_t over(2.35f, 0, 1.62f);
    ASSERT_TRUE(crane.placeOver(over + vec3_t(0, 0, 0.26f), over, ball, 0.02, 1.0, step));
    // 7. open the grapple and let the ball fall through
    while (EndGameLog::count() == 0 && step())
        crane.grappleTo(0.7, 0.05);
    ctl.releaseAll();
    printf("ball through the hoop at frame %d\n", frame);
    ASSERT_EQ(1, EndGameLog::count());
    EXPECT_EQ(1, EndGameLog::lastWin());
}

} // namespace
