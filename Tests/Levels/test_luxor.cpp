// Level 9, luxor: the valley, the tomb, the goal, and a playthrough that
// lifts the slab off, lowers the queen's coffin in beside the pharaoh's and
// closes the tomb again.
#include <cstdio>
#include <functional>

#include "player_breakin.h"
#include "tombseal.h"

namespace {

using breakin::Controls;
using breakin::Ending;

class LuxorTest : public breakin::LevelFixture {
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

TEST_F(LuxorTest, StartsAtRest) {
    run(300);
    // the slab rests on the tomb's walls (tops at 0.507), its rims outside them
    EXPECT_NEAR(2.0, slab->pos().x, 0.005);
    EXPECT_NEAR(-2.0, slab->pos().y, 0.005);
    EXPECT_NEAR(0.557, slab->pos().z, 0.005);
    EXPECT_GT(slab->up().z, 0.999f);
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
    EXPECT_LT(slab->lvel().length(), 0.01f);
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

} // namespace
namespace {
TEST_F(LuxorTest, DISABLED_Explore) {
    const float GZ = getenv("GZ") ? atof(getenv("GZ")) : 1.0f;
    const float JAW = getenv("JAW") ? atof(getenv("JAW")) : 1.0f;
    Controls ctl;
    breakin::Driver drv(ctl, truck);
    breakin::CraneOp crane(ctl, truck);
    int frame = 0;
    auto step = [&]() { wld_update(1 / 60.0f, true); ++frame; };
    auto until = [&](const char* what, int max, const std::function<bool()>& fn) {
        const int f0 = frame;
        while (frame - f0 < max && !fn()) step();
        crane.hold();
        const vec3_t r = crane.ring(), s = slab->pos();
        printf("%s done=%d f%d truck %.3f %.3f h %.3f ring %.3f %.3f %.3f jaw %.2f held %s slab %.3f %.3f %.3f\n", what, frame - f0 < max, frame, truck->pos().x, truck->pos().y, drv.heading(), r.x, r.y, r.z, crane.jaw(), crane.held() ? crane.held()->name : "-", s.x, s.y, s.z);
        return frame - f0 < max;
    };
    until("drive", 1500, [&]() { return drv.alongLine(2.1, -0.25, 0, false, 0.7); });
    const vec3_t h(2.0f, -2.0f, 0.807f);
    until("over", 900, [&]() { return crane.ringAt(vec3_t(h.x, h.y, 1.3f), 0.6, 0.01); });
    until("open", 300, [&]() { return crane.jawTo(JAW, 0.04); });
    ctl.lever(Controls::GRAPPLE, 0);
    int k = 0;
    until("down", 900, [&]() { const float z = std::max(GZ, 1.3f - 0.003f * ++k); return crane.ringAt(vec3_t(h.x, h.y, z), crane.elevation(), 0.012, true) && z <= GZ; });
    int c = 0;
    until("close", 200, [&]() { crane.squeeze(-0.4); return ++c > 120; });
    k = 0;
    const bool LOCK = getenv("LOCK") != nullptr;
    if (LOCK) ctl.lever(Controls::GRAPPLE, 0);
    until("lift", 900, [&]() { if (!LOCK) crane.squeeze(-0.4); const float z = std::min(1.45f, GZ + 0.004f * ++k); return crane.ringAt(vec3_t(h.x, h.y, z), crane.elevation(), 0.02, true) && z >= 1.45f; });
    vec3_t pv = crane.pivot();
    const float RA = getenv("RA") ? atof(getenv("RA")) : 2.09f, RR = getenv("RR") ? atof(getenv("RR")) : 1.8f;
    const vec3_t rest(pv.x + RR * std::cos(RA), pv.y + RR * std::sin(RA), 1.45f);
    // round by the east and the north, clear of the truck
    for (float a : {0.0f, 1.5708f}) {
        const vec3_t wp(pv.x + RR * std::cos(a), pv.y + RR * std::sin(a), 1.45f);
        until("via", 900, [&]() { if (frame % 60 == 0) printf("   via f%d yaw %.3f/%.3f elev %.3f/%.3f bend %.3f/%.3f ext %.3f/%.3f ring %.2f %.2f %.2f slab %.2f %.2f %.2f\n", frame, crane.goal[0], crane.yaw(), crane.goal[1], crane.elevation(), crane.goal[2], crane.bend(), crane.goal[3], crane.extension(), crane.ring().x, crane.ring().y, crane.ring().z, slab->pos().x, slab->pos().y, slab->pos().z); if (!LOCK) crane.squeeze(-0.4); return crane.ringTo(wp, 0.6, 3.0); });
    }
    until("west", 900, [&]() { if (!LOCK) crane.squeeze(-0.4); return crane.ringTo(rest, 0.6, 3.0); });
    until("setdown", 900, [&]() { if (!LOCK) crane.squeeze(-0.4); crane.ringTo(vec3_t(rest.x, rest.y, 0.5f), crane.elevation(), 3.0); return slab->pos().z < 0.17f && slab->lvel().length() < 0.02f; });
    until("release", 300, [&]() { return crane.jawTo(1.1, 0.05); });
    ctl.lever(Controls::GRAPPLE, 0);
    until("up", 900, [&]() { return crane.ringTo(vec3_t(rest.x, rest.y, 1.3f), crane.elevation(), 3.0); });
    printf("slab %.3f %.3f %.3f up %.3f fwd %.3f %.3f\n", slab->pos().x, slab->pos().y, slab->pos().z, slab->up().z, slab->fwd().x, slab->fwd().y);
    until("front", 900, [&]() { return crane.ringTo(vec3_t(pv.x + 1.3f, pv.y, 1.3f), 0.6, 3.0); });
    until("drive2", 900, [&]() { return drv.alongLine(3.1, -0.25, 0, false, 0.4); });
    const vec3_t q = coffins[1]->pos();
    until("overc", 900, [&]() { return crane.ringAt(vec3_t(q.x, q.y, 1.0f), 0.6, 0.01); });
    until("openc", 300, [&]() { return crane.jawTo(1.3, 0.05); });
    ctl.lever(Controls::GRAPPLE, 0);
    const float CZ = getenv("CZ") ? atof(getenv("CZ")) : 0.6f;
    k = 0;
    until("downc", 900, [&]() { const float z = std::max(CZ, 1.0f - 0.003f * ++k); return crane.ringAt(vec3_t(q.x, q.y, z), crane.elevation(), 0.012, true) && z <= CZ; });
    c = 0;
    until("closec", 200, [&]() { crane.squeeze(-0.4); return ++c > 120; });
    k = 0;
    until("liftc", 900, [&]() { crane.squeeze(-0.4); const float z = std::min(1.1f, CZ + 0.004f * ++k); return crane.ringAt(vec3_t(q.x, q.y, z), crane.elevation(), 0.02, true) && z >= 1.1f; });
    printf("coffin %.3f %.3f %.3f\n", coffins[1]->pos().x, coffins[1]->pos().y, coffins[1]->pos().z);
}
}
