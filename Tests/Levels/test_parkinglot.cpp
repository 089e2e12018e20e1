// Level 0, parkinglot: the street, the poles, the bay and a parallel-parking playthrough.
#include <cstdio>

#include "markerpole.h"
#include "player_skills.h"

namespace {

using skills::EndGameLog;

class ParkinglotTest : public skills::LevelTest {
  protected:
    void SetUp() override {
        startLevel(0);
        truck = wld_truck();
        ASSERT_NE(nullptr, truck);
    }
    int poles(DynamicWorldObj** out) { return find("pole", out, 8); }
    TruckObj* truck = nullptr;
};

TEST_F(ParkinglotTest, StartsAtRestWithSixPolesOnTheGround) {
    DynamicWorldObj* p[8];
    ASSERT_EQ(6, poles(p));
    const float xs[6] = {-2.8f, -2.01f, -1.22f, -0.43f, 1.94f, 2.73f};
    run(240);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(xs[i], p[i]->pos().x, 1e-3);
        EXPECT_NEAR(-0.85, p[i]->pos().y, 1e-3);
        // the base plate rests on the ground: body centre 0.35 above it
        EXPECT_NEAR(0.35, p[i]->pos().z, 0.01);
        EXPECT_GT(p[i]->up().z, 0.999f);
        EXPECT_LT(p[i]->lvel().length(), 0.01f);
    }
    // the truck dropped onto the street and stands on its wheels
    EXPECT_TRUE(skills::finite(truck->pos()));
    EXPECT_NEAR(0, truck->pos().x, 0.05);
    EXPECT_NEAR(0, truck->pos().y, 0.05);
    EXPECT_GT(truck->pos().z, 0.25f);
    EXPECT_LT(truck->pos().z, 0.45f);
    EXPECT_GT(truck->up().z, 0.99f);
    EXPECT_LT(truck->lvel().length(), 0.02f);
    for (int w = 0; w < 4; ++w)
        EXPECT_NEAR(0.2, truck->wheelPos(w).z, 0.03) << "wheel " << w;
    EXPECT_EQ(0, EndGameLog::count());
}

// The truck placed in the bay (rigidly, as it stood on the street) wins; one
// wheel over the bay's line does not.
TEST_F(ParkinglotTest, GoalNeedsAllFourWheelsInTheBay) {
    struct Case {
        const char* what;
        double yaw, x, y;
        int wheelsIn;
    } cases[] = {
        {"centred", 0, 0.75, -1.28, 4},
        {"turned round", M_PI, 0.75, -1.28, 4},
        {"one front wheel past x 1.422", 0.1, 0.95, -1.28, 3},
        {"rear wheels short of x 0.078", 0, 0.5, -1.28, 2},
        {"street side wheels on the pole line", 0, 0.75, -1.15, 2},
        {"kerb side wheels beyond y -1.73", 0, 0.75, -1.40, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wld_destroy();
        startLevel(0);
        truck = wld_truck();
        run(120);
        const vec3_t p = truck->pos();
        skills::placeTruck(truck, c.yaw, c.x - p.x, c.y - p.y, 0);
        wld_update(1 / 60.0f, true);
        int inside = 0;
        for (int w = 0; w < 4; ++w) {
            const vec3_t q = truck->wheelPos(w);
            inside += q.x >= 0.078f && q.x <= 1.422f && q.y >= -1.73f && q.y <= -0.82f;
        }
        EXPECT_EQ(c.wheelsIn, inside);
        if (c.wheelsIn == 4) {
            EXPECT_EQ(1, EndGameLog::count());
            EXPECT_EQ(1, EndGameLog::lastWin());
        } else {
            EXPECT_EQ(0, EndGameLog::count());
        }
    }
}

// A pole leaning with up.z still 0.4 or more is no loss; knocked further it is.
TEST_F(ParkinglotTest, LeaningPoleLosesOnlyBelowUpZ04) {
    struct Case {
        double upZ;
        int endings;
    } cases[] = {{0.41, 0}, {0.39, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upZ);
        wld_destroy();
        startLevel(0);
        DynamicWorldObj* p[8];
        poles(p);
        dMatrix3 r;
        dRFromAxisAndAngle(r, 1, 0, 0, std::acos(c.upZ));
        dBodySetRotation(p[2]->body, r);
        wld_update(1 / 60.0f, true);
        EXPECT_EQ(c.endings, EndGameLog::count());
        if (c.endings) {
            EXPECT_EQ(0, EndGameLog::lastWin());
        }
    }
}

TEST_F(ParkinglotTest, DrivingIntoAPoleKnocksItOverAndLoses) {
    skills::Controls ctl;
    skills::Driver drv(ctl);
    run(60);
    // across the pole line where the pole at x 2.73 stands
    const double path[4][2] = {{-0.45, 0}, {0.8, 0}, {2.2, -0.85}, {3.2, -1.5}};
    for (int f = 0; f < 1200 && EndGameLog::count() == 0; ++f) {
        drv.follow(truck, path, 4, false, 0.8);
        wld_update(1 / 60.0f, true);
    }
    ctl.releaseAll();
    printf("truck %.3f %.3f\n", truck->pos().x, truck->pos().y);
    ASSERT_EQ(1, EndGameLog::count());
    EXPECT_EQ(0, EndGameLog::lastWin());
}

// Rear-axle path of an S: travelling along +X (dirX 1) or -X (dirX -1), a
// turn of radius r towards the side of lateral, then back to the first
// direction, shifting the truck sideways by lateral. Returns the points.
int sCurve(double x0, double y0, double dirX, double lateral, double r, double (*out)[2], int max) {
    const double th = std::acos(1 - std::fabs(lateral) / (2 * r));
    const double turn = (lateral < 0 ? -1 : 1) * dirX;
    double x = x0, y = y0, h = dirX > 0 ? 0 : M_PI;
    int n = 0;
    out[n][0] = x;
    out[n++][1] = y;
    const int steps = 12;
    for (int arc = 0; arc < 2; ++arc)
        for (int i = 0; i < steps && n < max; ++i) {
            const double dh = th / steps * (arc == 0 ? turn : -turn);
            const double ds = 2 * r * std::sin(th / steps / 2); // chord of the piece
            x += ds * std::cos(h + dh / 2);
            y += ds * std::sin(h + dh / 2);
            h += dh;
            out[n][0] = x;
            out[n++][1] = y;
        }
    return n;
}

// Length along X of that S.
double sLength(double lateral, double r) {
    const double th = std::acos(1 - std::fabs(lateral) / (2 * r));
    return 2 * r * std::sin(th);
}

// The playthrough: stow the crane up, pull forward through the gap into the
// lane behind the poles, then back into the bay and straighten up in it.
TEST_F(ParkinglotTest, PlaythroughParksInTheBay) {
    skills::Controls ctl;
    skills::Driver drv(ctl);
    skills::CraneOperator crane(ctl, truck);
    int frame = 0;
    const int limit = 60 * 60;
    auto step = [&]() {
        wld_update(1 / 60.0f, true);
        ++frame;
    };
    auto going = [&]() { return frame < limit && EndGameLog::count() == 0; };
    // 1. crane up, so that the grapple swings high above the poles
    while (going() && !crane.elevateTo(1.2, 0.03))
        step();
    crane.hold();
    // 2. back up a little to have room for the turn
    const double back[2][2] = {{-0.45, 0}, {-0.8, 0}};
    while (going() && !drv.follow(truck, back, 2, true, 0.3))
        step();
    // 3. forward S through the gap into the lane behind the pole line
    double path[40][2];
    int n = sCurve(-0.8, 0, 1, -1.4, 1.25, path, 38);
    path[n][0] = path[n - 1][0] + 0.6;
    path[n][1] = path[n - 1][1];
    ++n;
    while (going() && !drv.follow(truck, path, n, false, 0.3, 0.5))
        step();
    // 4. straight back, then an S in reverse onto the bay's centre line
    const vec3_t r = skills::Driver::rearAxle(truck);
    const double endX = 0.3, lat = -1.28 - r.y;
    double rad = 1.25;
    while (rad > 0.6 && sLength(lat, rad) > r.x - endX - 0.15)
        rad -= 0.05;
    path[0][0] = r.x;
    path[0][1] = r.y;
    n = 1 + sCurve(endX + sLength(lat, rad), r.y, -1, lat, rad, path + 1, 38);
    while (going() && !drv.follow(truck, path, n, true, 0.3, 0.5))
        step();
    // 5. shuffle forwards and back along the centre line until all four wheels are in
    for (int shuffle = 0; shuffle < 8 && going(); ++shuffle) {
        const bool fwd = (shuffle % 2) == 0;
        const double line[2][2] = {{fwd ? 0.0 : 0.7, -1.28}, {fwd ? 0.6 : 0.1, -1.28}};
        while (going() && !drv.follow(truck, line, 2, !fwd, 0.25, 0.8))
            step();
    }
    ctl.releaseAll();
    printf("parked at frame %d: truck %.3f %.3f heading %.3f\n", frame, truck->pos().x, truck->pos().y,
           skills::Driver::heading(truck));
    ASSERT_EQ(1, EndGameLog::count());
    EXPECT_EQ(1, EndGameLog::lastWin());
}

} // namespace
