// Level 9, luxor: the tomb at rest, the goal, and a playthrough that opens
// the tomb, lays the queen's coffin beside the pharaoh's and closes it again.
#include <cstdio>

#include "player_luxor.h"

namespace {

using luxor::Controls;
using luxor::Endings;

const double SEAL_Z = 0.557; // the slab resting on the walls (tops at 0.507)

class LuxorTest : public luxor::LuxorFixture {
  protected:
    void SetUp() override {
        LuxorFixture::SetUp();
        begin();
    }
    void begin() {
        ASSERT_NE(nullptr, truck);
        ASSERT_EQ(2, nCoffins);
        ASSERT_EQ(1, nSeals);
        pharaoh = coffins[0];
        queen = coffins[1];
    }
    void restartLevel() {
        restart();
        begin();
    }
    DynamicWorldObj* pharaoh = nullptr;
    DynamicWorldObj* queen = nullptr;
};

TEST_F(LuxorTest, StartsAtRestWithTheTombSealed) {
    run(300);
    EXPECT_EQ(0, Endings::count());
    for (int i = 0; i < wld_objectCount(); ++i) {
        SCOPED_TRACE(wld_object(i)->name);
        EXPECT_TRUE(luxor::finite(wld_object(i)->pos()));
        EXPECT_LT(wld_object(i)->lvel().length(), 0.01f) << "at rest";
    }
    // the slab on the walls, its rims round them
    EXPECT_NEAR(2.0, seal->pos().x, 0.003);
    EXPECT_NEAR(-2.0, seal->pos().y, 0.003);
    EXPECT_NEAR(SEAL_Z, seal->pos().z, 0.003);
    EXPECT_GT(seal->up().z, 0.9999f);
    // the pharaoh on the chamber floor (0.3), the queen on her stand (top 0.4)
    EXPECT_NEAR(2.0, pharaoh->pos().x, 0.005);
    EXPECT_NEAR(-2.4, pharaoh->pos().y, 0.005);
    EXPECT_NEAR(0.4, pharaoh->pos().z, 0.005);
    EXPECT_NEAR(3.0, queen->pos().x, 0.005);
    EXPECT_NEAR(1.5, queen->pos().y, 0.005);
    EXPECT_NEAR(0.5, queen->pos().z, 0.005);
    EXPECT_GT(pharaoh->up().z, 0.9999f);
    EXPECT_GT(queen->up().z, 0.9999f);
    // the truck on its wheels on the sand (z 0)
    EXPECT_NEAR(-6.0, truck->pos().x, 0.05);
    EXPECT_NEAR(0.0, truck->pos().y, 0.05);
    EXPECT_NEAR(0.34, truck->pos().z, 0.03);
    EXPECT_GT(truck->up().z, 0.999f);
    for (int w = 0; w < 4; ++w)
        EXPECT_NEAR(0.2, truck->wheelPos(w).z, 0.02) << "wheel " << w;
}

// The finished state and its near misses, placed directly and judged by the
// real goal test in one update (it sees the poses the update starts from).
TEST_F(LuxorTest, GoalIsBothCoffinsInsideAndTheSealBackOn) {
    struct Case {
        const char* what;
        float qx, qy, qz; // the queen's coffin
        float sx, sy, sz; // the slab
        bool truckInRiver;
        int endings, win;
    } cases[] = {
        {"finished", 2.0f, -1.75f, 0.4f, 2.0f, -2.0f, 0.557f, false, 1, 1},
        {"queen still on her stand", 3.0f, 1.5f, 0.5f, 2.0f, -2.0f, 0.557f, false, 0, -1},
        {"queen in, tomb left open", 2.0f, -1.75f, 0.4f, 0.2f, 0.0f, 0.15f, false, 0, -1},
        {"coffin at z 0.5 exactly is inside", 2.0f, -1.75f, 0.5f, 2.0f, -2.0f, 0.557f, false, 1, 1},
        {"coffin just above 0.5", 2.0f, -1.75f, 0.501f, 2.0f, -2.0f, 0.557f, false, 0, -1},
        {"coffin on the low corner of the box", 1.2f, -2.8f, 0.4f, 2.0f, -2.0f, 0.557f, false, 1, 1},
        {"coffin on the high corner of the box", 2.8f, -1.2f, 0.4f, 2.0f, -2.0f, 0.557f, false, 1, 1},
        {"coffin just west of the box", 1.19f, -2.0f, 0.4f, 2.0f, -2.0f, 0.557f, false, 0, -1},
        {"coffin just north of the box", 2.0f, -1.19f, 0.4f, 2.0f, -2.0f, 0.557f, false, 0, -1},
        {"seal 0.15 off in x still counts", 2.0f, -1.75f, 0.4f, 1.85f, -2.0f, 0.557f, false, 1, 1},
        {"seal 0.15 off in y still counts", 2.0f, -1.75f, 0.4f, 2.0f, -1.85f, 0.557f, false, 1, 1},
        {"seal 0.16 off in x", 2.0f, -1.75f, 0.4f, 1.84f, -2.0f, 0.557f, false, 0, -1},
        {"seal 0.16 off in y", 2.0f, -1.75f, 0.4f, 2.0f, -2.16f, 0.557f, false, 0, -1},
        {"seal sitting high on a rim", 2.0f, -1.75f, 0.4f, 2.0f, -2.0f, 0.617f, false, 0, -1},
        {"win and loss in one update: a win", 2.0f, -1.75f, 0.4f, 2.0f, -2.0f, 0.557f, true, 1, 1},
        {"truck in the river alone loses", 3.0f, 1.5f, 0.5f, 2.0f, -2.0f, 0.557f, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartLevel();
        place(queen, c.qx, c.qy, c.qz);
        place(seal, c.sx, c.sy, c.sz);
        if (c.truckInRiver) {
            // on the river bed (z -2.8), chassis below -2
            const vec3_t p = truck->pos();
            shiftTruck(0 - p.x, 8 - p.y, -2.45 - p.z);
        }
        wld_update(1 / 60.0f, true);
        EXPECT_FLOAT_EQ(c.qz, queen->pos().z);
        EXPECT_FLOAT_EQ(c.sx, seal->pos().x);
        if (c.truckInRiver) {
            EXPECT_LT(truck->pos().z, -2.0f);
        }
        ASSERT_EQ(c.endings, Endings::count());
        if (c.endings) {
            EXPECT_EQ(c.win, Endings::win());
            EXPECT_EQ(9, Endings::level());
        }
    }
}

// Once ended, the game ends once: a finished tomb that stays finished does
// not report again.
TEST_F(LuxorTest, ReportsTheWinOnce) {
    place(queen, 2.0, -1.75, 0.4);
    run(120);
    EXPECT_EQ(1, Endings::count());
    EXPECT_EQ(1, Endings::win());
    EXPECT_NEAR(0.4, queen->pos().z, 0.005); // lies on the chamber floor under the slab
    EXPECT_NEAR(SEAL_Z, seal->pos().z, 0.003);
}

// Driving off the north bank into the Nile: the truck sinks below -2 and the
// level is lost.
TEST_F(LuxorTest, DrivingIntoTheRiverLoses) {
    Controls ctl;
    luxor::Driver drv(ctl, truck);
    int f = 0;
    for (; f < 1200 && Endings::count() == 0; ++f) {
        drv.toward(-7.0, 9.0, 0.8);
        wld_update(1 / 60.0f, true);
    }
    ctl.releaseAll();
    ASSERT_EQ(1, Endings::count()) << "still going after " << f << " frames, truck at " << truck->pos().x << " "
                                   << truck->pos().y << " " << truck->pos().z;
    EXPECT_EQ(0, Endings::win());
    EXPECT_LT(truck->pos().z, -2.0f);
    EXPECT_GT(truck->pos().y, 5.0f) << "it went in from the bank";
    EXPECT_NEAR(SEAL_Z, seal->pos().z, 0.003) << "nothing else moved";
}

// A player's way through, from the start on the paved way: the truck stops
// beside the tomb, the crane lifts the slab off by its handle and sets it down
// behind the truck; the truck moves on beside the stand, the crane lifts the
// queen's coffin off it and turns it round into the tomb beside the
// pharaoh's; the truck backs up to the tomb and the crane puts the slab back.
// The crane only turns and reaches from the paved way, never near the river.
TEST_F(LuxorTest, PlaythroughReburiesTheQueen) {
    const int limit = 60 * 150;
    luxor::Player pl(truck, limit);
    luxor::CraneOp& crane = pl.crane;
    const double LINE = -0.2;        // the truck's line along the paved way
    const double AT_TOMB = 2.0;      // turntable north of the tomb: the slab's handle straight ahead of the jaws
    const double AT_STAND = 3.0;     // turntable south of the stand: the coffin's long sides square to the jaws
    const double CARRY = 1.45;       // grapple's hinge while carrying
    const double ASIDE = M_PI - 0.1; // behind the truck, clear of it and of the tomb
    const double QX = 2.15, QY = -1.77; // the queen's place: turned round from the stand she lies at a slant
    auto report = [&](const char* what) {
        printf("%5d %s\n", pl.frame, what);
    };

    // 1. beside the tomb; the slab by its handle, up, round behind the truck, down
    ASSERT_TRUE(pl.driveTo(AT_TOMB, LINE, 0.6));
    ASSERT_TRUE(pl.swingTo(-M_PI / 2, 1.75, CARRY, false));
    ASSERT_TRUE(pl.grab(seal, CARRY, 0.52, 150));
    ASSERT_TRUE(pl.lift(CARRY));
    EXPECT_GT(seal->pos().z, SEAL_Z + 0.12) << "the rims are clear of the walls";
    crane.maxRotate = 0.35;
    ASSERT_TRUE(pl.swingTo(ASIDE, 1.75, CARRY, true));
    {
        const vec3_t c = crane.axis();
        const double ax = c.x + 1.85 * std::cos(ASIDE), ay = c.y + 1.85 * std::sin(ASIDE);
        pl.until(600, [&]() {
            crane.squeeze();
            return pl.steadyOver(seal, ax, ay, 1.15, 0.02);
        });
        ASSERT_TRUE(pl.lowerSteady(seal, ax, ay, 0.6, 0.003));
    }
    ASSERT_TRUE(pl.releaseAndLift(seal, CARRY));
    EXPECT_NEAR(0.15, seal->pos().z, 0.01) << "lying flat on the sand";
    report("the tomb is open");

    // 2. on to the stand; the queen's coffin up, round high over the back of
    // the truck (and the slab) into the tomb. A friction grip on its sides
    // slips in time, so this goes briskly: grip, lift, swing, steady, down,
    // let go.
    ASSERT_TRUE(pl.driveTo(AT_STAND, LINE, 0.4));
    crane.maxRotate = 1.0;
    ASSERT_TRUE(pl.swingTo(M_PI / 2, 1.6, CARRY, false));
    crane.squeezeLever = -1;
    ASSERT_TRUE(pl.grab(queen, 1.1, 0.28, 100));
    const int gripped = pl.frame;
    ASSERT_TRUE(pl.lift(1.4));
    {
        const vec3_t c = crane.axis();
        crane.rotGain = 1; // a slow stop does not set the coffin swinging
        ASSERT_TRUE(pl.swingTo(std::atan2(QY - c.y, QX - c.x), std::hypot(QX - c.x, QY - c.y), 1.4, true, 1, 4));
        crane.rotGain = 3;
    }
    pl.until(120, [&]() {
        crane.squeeze();
        return pl.steadyOver(queen, QX, QY, 1.4, 0.01);
    });
    // down between the walls, let go just above the chamber floor
    ASSERT_TRUE(pl.lowerSteady(queen, QX, QY, 0.5, 0.003, [&]() {
        return luxor::lowestPoint(queen, 0.5, 0.15, 0.075, -0.025) < 0.32;
    }));
    pl.pressFlat(queen, 200);
    printf("coffin carried for %d frames\n", pl.frame - gripped);
    ASSERT_TRUE(pl.releaseAndLift(queen, CARRY));
    pl.wait(30);
    EXPECT_NEAR(0.4, queen->pos().z, 0.01) << "lying on the chamber floor";
    EXPECT_GT(queen->up().z, 0.99f);
    EXPECT_LT(luxor::lowestPoint(pharaoh, 0.5, 0.15, 0.075, -0.025), 0.31) << "the pharaoh undisturbed";
    report("the queen lies beside the pharaoh");

    // 3. back to the tomb; the slab up again, round and down onto the walls
    ASSERT_TRUE(pl.driveTo(AT_TOMB, LINE, 0.4));
    crane.squeezeLever = -0.5;
    crane.maxRotate = 0.35;
    {
        const vec3_t s = seal->pos(), c = crane.axis();
        ASSERT_TRUE(pl.swingTo(std::atan2(s.y - c.y, s.x - c.x), 1.6, CARRY, false));
    }
    ASSERT_TRUE(pl.grab(seal, 1.1, 0.52, 150));
    ASSERT_TRUE(pl.lift(CARRY));
    const double hang = crane.tip().z - seal->pos().z;
    ASSERT_TRUE(pl.swingTo(-M_PI / 2, 1.75, CARRY, true, 1));
    // the rims must come down round the walls: within a few cm
    ASSERT_TRUE(pl.until(900, [&]() {
        crane.squeeze();
        return pl.steadyOver(seal, 2.0, -2.0, SEAL_Z + hang + 0.12, 0.01);
    }));
    ASSERT_TRUE(pl.lowerSteady(seal, 2.0, -2.0, SEAL_Z + hang - 0.06, 0.002));
    report("the tomb is closed");
    ASSERT_TRUE(pl.releaseAndLift(seal, CARRY));
    pl.wait(60);

    printf("endGame after %d frames; slab %.3f %.3f %.3f; coffins %.3f %.3f %.3f and %.3f %.3f %.3f\n",
           pl.endFrame, seal->pos().x, seal->pos().y, seal->pos().z, pharaoh->pos().x, pharaoh->pos().y,
           pharaoh->pos().z, queen->pos().x, queen->pos().y, queen->pos().z);
    ASSERT_EQ(1, Endings::count());
    EXPECT_EQ(1, Endings::win());
    EXPECT_EQ(9, Endings::level());
    EXPECT_GT(pl.endFrame, 0);
    EXPECT_LT(pl.endFrame, limit);
    EXPECT_GT(pl.lowestTruck, 0.2) << "the truck kept to the paved way";
    EXPECT_NEAR(SEAL_Z, seal->pos().z, 0.005);
}

} // namespace
