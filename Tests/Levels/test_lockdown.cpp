// Level 2, lockdown: the hangar, the sealed gate and a playthrough that pulls
// the pins, lifts the door aside and drives out.
#include <cstdio>
#include <functional>

#include "player_breakin.h"
#include "seal.h"

namespace {

using breakin::Ending;

class LockdownTest : public breakin::LevelFixture {
  protected:
    void SetUp() override {
        startLevel(2);
        ASSERT_NE(nullptr, truck);
        ASSERT_EQ(2, find("sealpin", pins, 4));
        ASSERT_EQ(1, find("sealdoor", &door, 1));
    }
    DynamicWorldObj* pins[4] = {};
    DynamicWorldObj* door = nullptr;
};

TEST_F(LockdownTest, StartsAtRestWithTheGateSealed) {
    run(300);
    // pins stand in their sockets where they started, the door on its sill
    const float pinY[2] = {0.6f, -0.6f};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(3.0, pins[i]->pos().x, 0.01);
        EXPECT_NEAR(pinY[i], pins[i]->pos().y, 0.01);
        EXPECT_NEAR(0.43, pins[i]->pos().z, 0.01);
        EXPECT_GT(pins[i]->up().z, 0.995f);
        EXPECT_LT(pins[i]->lvel().length(), 0.01f);
    }
    EXPECT_NEAR(3.0, door->pos().x, 0.01);
    EXPECT_NEAR(0.0, door->pos().y, 0.01);
    EXPECT_NEAR(0.3, door->pos().z, 0.01);
    EXPECT_GT(door->up().z, 0.995f);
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

} // namespace
namespace {
TEST_F(LockdownTest, DISABLED_Explore) {
    const float DZ = getenv("DZ") ? atof(getenv("DZ")) : 1.0f;
    const float JAW = getenv("JAW") ? atof(getenv("JAW")) : 1.0f;
    breakin::Controls ctl;
    breakin::Driver drv(ctl, truck);
    breakin::CraneOp crane(ctl, truck);
    int f = 0;
    auto step = [&]() {
        wld_update(1 / 60.0f, true);
        ++f;
        if (f % 60 == 0) printf("   goal yaw %.3f/%.3f elev %.3f/%.3f bend %.3f/%.3f ext %.3f/%.3f ringv %.3f\n", crane.goal[0], crane.yaw(), crane.goal[1], crane.elevation(), crane.goal[2], crane.bend(), crane.goal[3], crane.extension(), crane.crane()->grapple->lvel().length());
        if (f % 60 == 0) {
            const vec3_t p = truck->pos();
            printf("f%4d truck %.3f %.3f %.3f head %.3f v %.3f | elev %.3f bend %.3f ext %.3f yaw %.3f ring %.3f %.3f %.3f jaw %.3f\n", f, p.x, p.y, p.z, drv.heading(), drv.speed(), crane.elevation(), crane.bend(), crane.extension(), crane.yaw(), crane.ring().x, crane.ring().y, crane.ring().z, crane.jaw());
        }
    };
    while (f < 3000 && !drv.alongLine(1.5, 0, 0, false, 0.6))
        step();
    printf("arrived f%d\n", f);
    auto phase = [&](const char* what, int limit, const std::function<bool()>& fn) {
        const int f0 = f;
        while (f - f0 < limit && !fn()) step();
        crane.hold();
        const vec3_t p = truck->pos(), r = crane.ring();
        printf("%s done=%d f%d truck %.3f %.3f head %.3f ring %.3f %.3f %.3f jaw %.3f held %s\n", what, f - f0 < limit, f, p.x, p.y, drv.heading(), r.x, r.y, r.z, crane.jaw(), crane.held() ? crane.held()->name : "-");
    };
    const vec3_t pin = pins[0]->pos();
    phase("raise", 600, [&]() { return crane.ringAt(vec3_t(2.6f, 0, 1.5f), 0.6, 0.03); });
    phase("closer", 600, [&]() { return drv.alongLine(1.85, 0, 0, false, 0.3, 0.01); });
    phase("over", 900, [&]() { return crane.ringAt(vec3_t(pin.x, pin.y, 1.2f), 0.6, 0.008); });
    phase("open", 200, [&]() { return crane.jawTo(JAW); });
    ctl.lever(4, 0);
    int dk = 0;
    phase("descend", 900, [&]() { ++dk; return crane.ringAt(vec3_t(pin.x, pin.y, std::max(DZ, 1.2f - 0.003f * dk)), crane.elevation(), 0.008) && 1.2f - 0.003f * dk <= DZ; });
    for (int k = 0; k < 400; ++k) {
        crane.squeeze(-0.4);
        if (k > 60) crane.ringAt(vec3_t(pin.x, pin.y, std::min(1.8f, DZ + 0.004f * (k - 60))), crane.elevation(), 0.01);
        step();
        if (k % 5 == 0) { Grapple* g = crane.crane()->grapple; printf("   prongs"); for (int q = 0; q < 4; ++q) printf(" %.3f:%s", dJointGetHingeAngle(g->prongHinges[q]), g->prongs[q]->collidedObject ? g->prongs[q]->collidedObject->name : "-"); printf("\n"); }
        if (k % 5 == 0) printf("k%3d jaw %.3f ring %.3f %.3f %.3f pin %.3f %.3f %.3f up %.3f %.3f held %s\n", k, crane.jaw(), crane.ring().x, crane.ring().y, crane.ring().z, pins[0]->pos().x, pins[0]->pos().y, pins[0]->pos().z, pins[0]->up().x, pins[0]->up().y, crane.held() ? crane.held()->name : "-");
    }
    printf("pin %.3f %.3f %.3f\n", pins[0]->pos().x, pins[0]->pos().y, pins[0]->pos().z);
}
}
namespace {
TEST_F(LockdownTest, DISABLED_DoorExplore) {
    const float DZ = getenv("DZ") ? atof(getenv("DZ")) : 0.9f;
    const float JAW = getenv("JAW") ? atof(getenv("JAW")) : 1.1f;
    breakin::Controls ctl;
    breakin::Driver drv(ctl, truck);
    breakin::CraneOp crane(ctl, truck);
    place(pins[0], 1.0, 3.0, 0.2);
    place(pins[1], 1.0, -3.0, 0.2);
    int f = 0;
    auto step = [&]() { wld_update(1 / 60.0f, true); ++f; };
    auto phase = [&](const char* what, int limit, const std::function<bool()>& fn) {
        const int f0 = f;
        while (f - f0 < limit && !fn()) step();
        crane.hold();
        const vec3_t r = crane.ring(), d = door->pos(), u = door->up();
        printf("%s done=%d f%d ring %.3f %.3f %.3f jaw %.3f held %s door %.3f %.3f %.3f up %.3f %.3f %.3f\n", what, f - f0 < limit, f, r.x, r.y, r.z, crane.jaw(), crane.held() ? crane.held()->name : "-", d.x, d.y, d.z, u.x, u.y, u.z);
    };
    const float TY = getenv("TY") ? atof(getenv("TY")) : 0.0f;
    phase("drive", 3000, [&]() { return drv.alongLine(1.4, TY, 0, false, 0.6); });
    phase("raise", 600, [&]() { return crane.ringAt(vec3_t(2.6f, TY, 1.5f), 0.6, 0.03); });
    phase("closer", 600, [&]() { return drv.alongLine(1.85, TY, 0, false, 0.3, 0.01); });
    const float GY = getenv("GY") ? atof(getenv("GY")) : 0.7f;
    phase("over", 900, [&]() { return crane.ringAt(vec3_t(3.0f, GY, 1.2f), 0.6, 0.005); });
    phase("open", 200, [&]() { return crane.jawTo(JAW); });
    ctl.lever(4, 0);
    int dk = 0;
    phase("descend", 900, [&]() { ++dk; return crane.ringAt(vec3_t(3.0f, GY, std::max(DZ, 1.2f - 0.003f * dk)), crane.elevation(), 0.005) && 1.2f - 0.003f * dk <= DZ; });
    for (int k = 0; k < 900; ++k) {
        crane.squeeze(-0.4);
        if (k >= 60) crane.ringAt(vec3_t(3.0f, GY, std::min(DZ + 0.5f, DZ + 0.002f * (k - 60))), crane.elevation(), 0.01);
        step();
        if (k % 20 == 0) {
            Grapple* g = crane.crane()->grapple;
            printf("k%3d ring %.3f %.3f %.3f door %.3f %.3f %.3f up %.3f %.3f |", k, crane.ring().x, crane.ring().y, crane.ring().z, door->pos().x, door->pos().y, door->pos().z, door->up().x, door->up().z);
            for (int q = 0; q < 4; ++q) printf(" %.2f:%s", dJointGetHingeAngle(g->prongHinges[q]), g->prongs[q]->collidedObject ? g->prongs[q]->collidedObject->name : "-");
            printf(" truck %.3f %.3f\n", truck->pos().x, truck->pos().z);
        }
    }
}
}
namespace {
TEST_F(LockdownTest, DISABLED_DoorFall) {
    const int NP = getenv("NP") ? atoi(getenv("NP")) : 2;
    if (NP > 0) place(pins[0], 1.0, 3.0, 0.4);
    if (NP > 1) place(pins[1], 1.0, -3.0, 0.4);
    dBodySetAngularVel(door->body, 0, getenv("W") ? atof(getenv("W")) : 0.5, 0);
    dBodyEnable(door->body);
    for (int f = 0; f < 300; ++f) {
        wld_update(1 / 60.0f, true);
        if (f % 20 == 0) printf("f%d door %.3f %.3f %.3f up %.3f %.3f %.3f\n", f, door->pos().x, door->pos().y, door->pos().z, door->up().x, door->up().y, door->up().z);
    }
    breakin::Controls ctl;
    breakin::Driver drv(ctl, truck);
    const double V = getenv("V") ? atof(getenv("V")) : 0.8;
    int f = 0;
    while (f < 3000 && Ending::count() == 0) {
        drv.alongLine(8, 0, 0, false, V);
        wld_update(1 / 60.0f, true);
        ++f;
        if (f % 30 == 0) printf("f%d truck %.3f %.3f %.3f v %.3f door %.3f %.3f %.3f\n", f, truck->pos().x, truck->pos().y, truck->pos().z, drv.speed(), door->pos().x, door->pos().y, door->pos().z);
    }
    printf("end f%d win %d\n", f, Ending::win());
}
}
