// Level 9, luxor.
#include <cstdio>
#include <cstdlib>

#include "player_luxor.h"

namespace {

using luxor::Controls;
using luxor::Endings;

class LuxorTest : public luxor::LuxorFixture {};

double env(const char* n, double d) { return getenv(n) ? atof(getenv(n)) : d; }

TEST_F(LuxorTest, Playthrough) {
    luxor::Player pl(truck, 60 * 240);
    luxor::CraneOp& crane = pl.crane;
    auto show = [&](const char* what) {
        const vec3_t p = truck->pos(), t = crane.tip(), s = seal->pos();
        printf("%5d %-12s truck %.3f %.3f h %.3f | yaw %.3f el %.3f bd %.3f ex %.3f jaw %.3f | tip %.3f %.3f %.3f | held %s | seal %.3f %.3f %.3f up %.3f | c2 %.3f %.3f %.3f | lev %.2f %.2f %.2f %.2f %.2f\n",
               pl.frame, what, p.x, p.y, pl.drv.heading(), crane.yaw(), crane.elevation(), crane.bend(),
               crane.extension(), crane.jaw(), t.x, t.y, t.z, crane.held() ? crane.held()->name : "-", s.x, s.y,
               s.z, seal->up().z, coffins[1]->pos().x, coffins[1]->pos().y, coffins[1]->pos().z, pl.ctl.setting(0), pl.ctl.setting(1), pl.ctl.setting(2), pl.ctl.setting(3), pl.ctl.setting(4));
    };
    if (getenv("SCRIPT")) {
        pl.ctl.script = fopen(getenv("SCRIPT"), "w");
        pl.ctl.clock = &pl.frame;
    }
    const int TRACE = (int)env("TRACE", 0);
    if (TRACE)
        pl.trace = [&]() { if (pl.frame % TRACE == 0) show("."); };
    const double LINE = env("LINE", -0.2), T1 = 2.0, T0 = env("T0", 0.9), T2 = 3.0;
    const double CARRY = env("CARRY", 1.45); // tip height while carrying
    DynamicWorldObj* queen = coffins[1];

    // 1. to the tomb
    ASSERT_TRUE(pl.driveTo(T1, LINE, 0.6));
    show("at tomb");
    // 2. the slab by its handle
    ASSERT_TRUE(pl.swingTo(-M_PI / 2, 1.75, 1.45, false));
    show("south");
    ASSERT_TRUE(pl.hover(crane.crane()->grapple, 2.0, -2.0, 1.45, 0.01, false));
    show("over slab");
    ASSERT_TRUE(pl.until(400, [&]() { return crane.jawTo(1.2); }));
    pl.ctl.lever(Controls::GRAPPLE, 0);
    ASSERT_TRUE(pl.until(600, [&]() { return crane.tipTo(vec3_t(2.0f + pl.fix.x, -2.0f + pl.fix.y, env("GZ", 1.08)), crane.elevation()); }));
    pl.wait(30);
    pl.close(150);
    show("gripped");
    ASSERT_TRUE(pl.until(600, [&]() { crane.squeeze(); return crane.tipTo(vec3_t(2.0f + pl.fix.x, -2.0f + pl.fix.y, CARRY), crane.elevation()); }));
    pl.wait(0);
    show("lifted");
    pl.hang = crane.tip().z - seal->pos().z;
    // 3. turned to the back of the truck and set down behind it
    crane.maxRotate = env("MAXROT", 0.35);
    const double PHI = env("PHI", M_PI - 0.1), AR = env("AR", 1.85);
    ASSERT_TRUE(pl.swingTo(PHI, 1.75, CARRY, true));
    show("west");
    pl.fix = vec3_t();
    const vec3_t c0 = crane.axis();
    const double ax = c0.x + AR * std::cos(PHI), ay = c0.y + AR * std::sin(PHI);
    ASSERT_TRUE(pl.hover(seal, ax, ay, env("HZ", 1.15), 0.03, true));
    show("hover aside");
    ASSERT_TRUE(pl.lowerUntilResting(seal, ax, ay, 0.4));
    ASSERT_TRUE(pl.lowerUntilResting(seal, c0.x - AR, c0.y, 0.4));
    show("set down");
    ASSERT_TRUE(pl.releaseAndLift(CARRY));
    show("released");
    // 4. the queen's coffin: from a point between stand and tomb the crane
    // lifts it off the stand and turns it round into the tomb
    const double MX = env("MX", 2.5);
    ASSERT_TRUE(pl.driveTo(MX, LINE, 0.4));
    show("at middle");
    {
        const vec3_t c = crane.axis();
        ASSERT_TRUE(pl.swingTo(std::atan2(1.5 - c.y, 3.0 - c.x), 1.6, CARRY, false));
    }
    pl.fix = vec3_t();
    ASSERT_TRUE(pl.hover(crane.crane()->grapple, 3.0, 1.5, 1.1, 0.01, false));
    show("over coffin");
    ASSERT_TRUE(pl.until(400, [&]() { return crane.jawTo(1.2); }));
    pl.ctl.lever(Controls::GRAPPLE, 0);
    ASSERT_TRUE(pl.until(600, [&]() { return crane.tipTo(vec3_t(3.0f + pl.fix.x, 1.5f + pl.fix.y, env("CZ", 0.84)), crane.elevation()); }));
    pl.wait(20);
    show("lowered");
    crane.squeezeLever = env("SQ", -1);
    pl.close((int)env("CLOSE", 120));
    show("gripped");
    const int gripFrame = pl.frame;
    const double QX = env("QX", 2.0), QY = env("QY", -1.75), LIFT = env("LIFT", 1.2);
    ASSERT_TRUE(pl.until(600, [&]() { crane.squeeze(); return crane.tipTo(vec3_t(3.0f + pl.fix.x, 1.5f + pl.fix.y, LIFT), crane.elevation()); }));
    show("lifted");
    pl.hang = crane.tip().z - queen->pos().z;
    crane.maxRotate = env("MAXROT2", 1.0);
    {
        const vec3_t c = crane.axis();
        const double yawQ = std::atan2(QY - c.y, QX - c.x);
        ASSERT_TRUE(pl.swingTo(yawQ, std::hypot(QX - c.x, QY - c.y), LIFT, true, -1));
    }
    show("over tomb");
    pl.fix = vec3_t();
    ASSERT_TRUE(pl.hover(queen, QX, QY, LIFT, 0.03, true, 2));
    show("aimed");
    ASSERT_TRUE(pl.lowerUntilResting(queen, QX, QY, 0.5, env("QRATE", 0.004)));
    show("lowered");
    printf("coffin carried %d frames\n", pl.frame - gripFrame);
    ASSERT_TRUE(pl.releaseAndLift(CARRY));
    show("released");
    for (DynamicWorldObj* c : coffins)
        printf("coffin %.3f %.3f %.3f up %.3f\n", c->pos().x, c->pos().y, c->pos().z, c->up().z);
    if (pl.ctl.script)
        fclose(pl.ctl.script);
}

} // namespace
namespace {
TEST_F(LuxorTest, ExploreDrop) {
    const double pts[][2] = {{0.25, -0.25}, {0.2, -0.2}, {-1, -0.25}, {0.25, 1.5}, {-2, 0}};
    for (auto& p : pts) {
        restart();
        place(seal, p[0], p[1], 0.8);
        run(240);
        printf("drop at %.2f %.2f -> %.3f %.3f %.3f up %.3f\n", p[0], p[1], seal->pos().x, seal->pos().y, seal->pos().z, seal->up().z);
    }
}
}
namespace {
TEST_F(LuxorTest, ExploreCoffinGrip) {
    for (double cz = env("CZ0", 0.76); cz < env("CZ1", 0.87); cz += env("CZS", 0.04)) {
        restart();
        run(10);
        shiftTruck(9.0, -0.2, 0);
        run(60);
        luxor::Player pl(truck, 100000);
        luxor::CraneOp& crane = pl.crane;
        DynamicWorldObj* queen = coffins[1];
        crane.maxRotate = 0.35;
        crane.squeezeLever = env("SQ", -0.5);
        bool ok = pl.swingTo(M_PI / 2, 1.6, 1.4, false);
        ok = ok && pl.hover(crane.crane()->grapple, 3.0, 1.5, 1.1, 0.01, false);
        ok = ok && pl.until(400, [&]() { return crane.jawTo(1.2); });
        pl.ctl.lever(Controls::GRAPPLE, 0);
        ok = ok && pl.until(600, [&]() { return crane.tipTo(vec3_t(3.0f + pl.fix.x, 1.5f + pl.fix.y, cz), crane.elevation()); });
        pl.wait(30);
        pl.close(150);
        const double jaw = crane.jaw();
        for (int i = 0; i < (int)env("SLOWLIFT", 0); ++i) {
            crane.squeeze();
            pl.ctl.lever(Controls::BEND, env("LIFTLEVER", 0.45));
            pl.step();
        }
        pl.ctl.lever(Controls::BEND, 0);
        ok = ok && pl.until(600, [&]() { crane.squeeze(); return crane.tipTo(vec3_t(3.0f + pl.fix.x, 1.5f + pl.fix.y, env("LIFTZ", 1.4)), crane.elevation()); });
        pl.wait(60);
        const double hang = crane.tip().z - queen->pos().z, up = queen->up().z;
        for (int i = 0; i < (int)env("HOLD", 0); ++i) {
            crane.squeeze();
            pl.step();
            if (i % (int)env("HOLDEVERY", 60) == 0) {
                const vec3_t q = queen->pos(), t = crane.tip();
                printf("   hold %d gap %.3f up %.3f fwd %.3f %.3f %.3f q %.3f %.3f %.3f tip %.3f %.3f %.3f jaw %.3f held %d\n", i, t.z - q.z, queen->up().z, queen->fwd().x, queen->fwd().y, queen->fwd().z, q.x, q.y, q.z, t.x, t.y, t.z, crane.jaw(), crane.held() == queen);
            }
        }
        crane.maxRotate = env("MAXROT", 0.35);
        crane.rotGain = env("ROTGAIN", 3);
        crane.rotSlew = env("ROTSLEW", 0.02);
        ok = ok && pl.swingTo(0, 1.6, 1.4, true);
        const double up1 = queen->up().z;
        ok = ok && pl.swingTo(-M_PI / 2, 1.6, 1.4, true);
        const double up2 = queen->up().z;
        pl.wait(120);
        printf("  up after swings %.3f %.3f, rest %.3f\n", up1, up2, queen->up().z);
        int held = 0;
        for (int i = 0; i < 60; ++i) { crane.squeeze(); pl.ctl.lever(Controls::BEND, -0.6); pl.step(); held += crane.held() == queen; }
        for (int i = 0; i < 60; ++i) { crane.squeeze(); pl.ctl.lever(Controls::BEND, 1); pl.step(); held += crane.held() == queen; }
        printf("cz %.2f ok %d jaw %.3f hang %.3f up %.3f | after shake held %d z %.3f up %.3f\n", cz, ok, jaw, hang, up, held, queen->pos().z, queen->up().z);
    }
}
}
#include "contact.h"
namespace {
struct Probe {
    static DynamicWorldObj*& target() { static DynamicWorldObj* t = nullptr; return t; }
    static int& n() { static int k = 0; return k; }
    static void obs(const dContact& c, dGeomID o1, dGeomID o2) {
        WorldObj* a = (WorldObj*)dGeomGetData(o1); WorldObj* b = (WorldObj*)dGeomGetData(o2);
        if ((a == target() || b == target()) && n() < 40) {
            WorldObj* other = a == target() ? b : a;
            printf("    contact %s pos %.3f %.3f %.3f n %.2f %.2f %.2f depth %.4f\n", other->name, c.geom.pos[0], c.geom.pos[1], c.geom.pos[2], c.geom.normal[0], c.geom.normal[1], c.geom.normal[2], c.geom.depth);
            ++n();
        }
    }
};
TEST_F(LuxorTest, ExploreCoffinContacts) {
    const double cz = env("CZ", 0.78);
    run(10);
    shiftTruck(9.0, -0.2, 0);
    run(60);
    luxor::Player pl(truck, 100000);
    luxor::CraneOp& crane = pl.crane;
    DynamicWorldObj* queen = coffins[1];
    crane.maxRotate = 0.35;
    bool ok = pl.swingTo(M_PI / 2, 1.6, 1.4, false);
    ok = ok && pl.hover(crane.crane()->grapple, 3.0, 1.5, 1.1, 0.01, false);
    ok = ok && pl.until(400, [&]() { return crane.jawTo(1.2); });
    pl.ctl.lever(Controls::GRAPPLE, 0);
    ok = ok && pl.until(600, [&]() { return crane.tipTo(vec3_t(3.0f + pl.fix.x, 1.5f + pl.fix.y, cz), crane.elevation()); });
    pl.wait(30);
    pl.close(150);
    const vec3_t r = crane.ring();
    printf("ring %.3f %.3f %.3f jaw %.3f coffin %.3f %.3f %.3f\n", r.x, r.y, r.z, crane.jaw(), queen->pos().x, queen->pos().y, queen->pos().z);
    Probe::target() = queen;
    contact_setObserver(Probe::obs);
    crane.squeeze();
    pl.step();
    contact_setObserver(nullptr);
    ok = ok && pl.until(600, [&]() { crane.squeeze(); return crane.tipTo(vec3_t(3.0f + pl.fix.x, 1.5f + pl.fix.y, 1.4), crane.elevation()); });
    pl.wait(60);
    const vec3_t r2 = crane.ring();
    printf("lifted ring %.3f %.3f %.3f jaw %.3f coffin %.3f %.3f %.3f\n", r2.x, r2.y, r2.z, crane.jaw(), queen->pos().x, queen->pos().y, queen->pos().z);
    Probe::n() = 0;
    contact_setObserver(Probe::obs);
    crane.squeeze();
    pl.step();
    contact_setObserver(nullptr);
}
}
