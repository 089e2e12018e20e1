// The truck, crane and grapple on real physics in the sandbox: flat tarmac at z = 0, truck near the origin.
#include <cmath>
#include <cstdio>

#include "crate.h"
#include "glfixture.h"
#include "models.h"
#include "nfy.h"
#include "packcrate.h"
#include "truckobj.h"
#include "wld.h"
#include "wldlevel.h"

namespace {

class SandboxTest : public GLTest {
  protected:
    void SetUp() override {
        wld_attachment = 2;
        wld_create(-1);
        truck = wld_truck();
        ASSERT_NE(nullptr, truck);
        run(60); // settle on the suspension
    }
    void TearDown() override {
        nfy_msg("accelcontrol setting=0");
        nfy_msg("steer setting=0");
        wld_destroy();
        wld_attachment = 0;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            wld_update(1 / 60.0f, true);
    }
    float speed() { return truck->lvel().dotProduct(truck->fwd()); }
    void openGrapple() {
        nfy_msg("cranecontrol tag=grapple setting=1");
        run(120);
        nfy_msg("cranecontrol tag=grapple setting=0");
    }
    void settle(DynamicWorldObj* load) {
        wld_addObject(load);
        run(30);
    }
    void pickUpAndCarry(DynamicWorldObj* obj);

    TruckObj* truck = nullptr;
};

TEST_F(SandboxTest, TruckReachesRimSpeedBrakesAndReverses) {
    nfy_msg("accelcontrol setting=1");
    run(100);
    // 12 rad/s on wheels of radius 0.2.
    EXPECT_NEAR(2.4f, speed(), 0.1f);
    EXPECT_NEAR(12.0f, truck->wheelVelocity(2), 0.5f);
    EXPECT_NEAR(0.0f, truck->pos().y, 0.1f);

    nfy_msg("accelcontrol setting=-1");
    int stopped = -1;
    for (int f = 0; f < 60 && stopped < 0; ++f) {
        run(1);
        if (std::fabs(speed()) < 0.2f)
            stopped = f;
    }
    ASSERT_GE(stopped, 0) << "the brake did not stop the truck";
    EXPECT_FALSE(truck->reversegear);
    run(120);
    EXPECT_TRUE(truck->reversegear);
    EXPECT_NEAR(-2.4f, speed(), 0.1f);

    // Letting go of the brake leaves reverse at once; the throttle then drives forwards again.
    nfy_msg("accelcontrol setting=0");
    run(1);
    EXPECT_FALSE(truck->reversegear);
    nfy_msg("accelcontrol setting=1");
    run(120);
    EXPECT_GT(speed(), 2.0f);
}

TEST_F(SandboxTest, TruckTurnsToTheSteeredSideWithinTheStops) {
    for (float steer : {1.0f, -1.0f}) {
        SCOPED_TRACE(steer);
        if (steer < 0) { // a fresh truck for the other side
            wld_destroy();
            wld_create(-1);
            truck = wld_truck();
            run(60);
        }
        char msg[64];
        snprintf(msg, sizeof(msg), "steer setting=%f", steer);
        nfy_msg(msg);
        nfy_msg("accelcontrol setting=0.6");
        float maxAngle = 0;
        for (int f = 0; f < 90; ++f) {
            run(1);
            for (int j = 0; j < 2; ++j)
                maxAngle = std::fmax(maxAngle, (float)std::fabs(dJointGetHinge2Angle1(truck->joint[j])));
        }
        // Positive steering turns to the right, towards -Y: the heading turns clockwise.
        const vec3_t f = truck->fwd();
        EXPECT_GT(-steer * f.y, 0.5f) << "heading " << f.x << " " << f.y;
        EXPECT_NEAR(0.6, steer * dJointGetHinge2Angle1(truck->joint[0]), 0.05);
        EXPECT_LT(maxAngle, 0.76f);
        EXPECT_GT(truck->up().z, 0.95f);
    }
}

TEST_F(SandboxTest, DeactivatedTruckStaysPut) {
    nfy_msg("accelcontrol setting=1");
    nfy_msg("steer setting=1");
    truck->setActivated(false);
    const vec3_t start = truck->pos();
    run(120);
    EXPECT_LT((truck->pos() - start).length(), 0.01f);
    truck->setActivated(true);
    run(60);
    EXPECT_GT((truck->pos() - start).length(), 0.3f);
}

// Works the crane by its levers only: lowers the open grapple onto obj, closes it, lifts and
// slews until obj has travelled 2 m.
void SandboxTest::pickUpAndCarry(DynamicWorldObj* obj) {
    Crane* crane = truck->crane;
    auto hingeZ = [&]() {
        dVector3 a;
        dJointGetHingeAnchor(crane->grappleJoint, a);
        return a[2];
    };
    const vec3_t start = obj->pos();

    // Lower the open grapple until its ring is just above the load, keeping beamA down.
    nfy_msg("cranecontrol tag=bend setting=-0.3");
    nfy_msg("cranecontrol tag=elevate setting=-1");
    for (int f = 0; f < 300 && hingeZ() > 0.65; ++f)
        run(1);
    nfy_msg("cranecontrol tag=bend setting=0");
    nfy_msg("cranecontrol tag=elevate setting=0");
    run(30);
    EXPECT_LT(hingeZ(), 0.7);

    nfy_msg("cranecontrol tag=grapple setting=-1");
    run(100);
    nfy_msg("cranecontrol tag=grapple setting=0");
    EXPECT_EQ(obj, crane->grappledObject()) << "not gripped";

    nfy_msg("cranecontrol tag=elevate setting=1");
    run(120);
    nfy_msg("cranecontrol tag=elevate setting=0");
    EXPECT_GT(obj->pos().z, start.z + 0.6f) << "not lifted";

    nfy_msg("cranecontrol tag=rotate setting=1");
    auto travelled = [&]() {
        const vec3_t d = obj->pos() - start;
        return std::sqrt(d.x * d.x + d.y * d.y);
    };
    // (A loose prong may lose its contact while the load swings, so "held" is not asked again:
    // what counts here is that the load stays up.)
    for (int f = 0; f < 400 && travelled() < 2.0f; ++f)
        run(1);
    nfy_msg("cranecontrol tag=rotate setting=0");
    run(30);
    EXPECT_GT(travelled(), 1.9f) << "not carried";
    EXPECT_GT(obj->pos().z, start.z + 0.6f) << "dropped";
}

// Where the grapple comes down once beamB is bent down to put the ring just above a load.
const dReal kLoadX = 1.17;

TEST_F(SandboxTest, CraneCarriesACrateOnLeverMessagesOnly) {
    openGrapple();
    // Then a crate on the ground right under it.
    const dReal p[3] = {kLoadX, 0, 0.226};
    Crate* crate = new Crate("crate", &dsc_crate, wld_world(), wld_space(), p);
    settle(crate);
    pickUpAndCarry(crate);
}

TEST_F(SandboxTest, ProngsHoldAPackCrateByItsGripBars) {
    openGrapple();
    const dReal p[3] = {kLoadX, 0, 0.201};
    PackCrate* pack = new PackCrate("packcrate", wld_world(), wld_space(), p);
    settle(pack);
    pickUpAndCarry(pack);
    // The prongs pass through the core and rest on the top bars, none hanging straight down.
    for (int i = 0; i < 4; ++i) {
        const double a = dJointGetHingeAngle(truck->crane->grapple->prongHinges[i]);
        EXPECT_GT(a, 0.3);
        EXPECT_LT(a, 1.5);
    }
}

TEST_F(SandboxTest, TwoTrucksDrivingMovesTheOneMadeLast) {
    const dReal p[3] = {0, -3, 0.4};
    TruckObj* second = new TruckObj("truck", wld_world(), wld_space(), p, 1);
    wld_addObject(second);
    second->setActivated(true);
    run(60);
    const vec3_t a0 = truck->pos(), b0 = second->pos();
    nfy_msg("accelcontrol setting=1");
    run(90);
    EXPECT_LT((truck->pos() - a0).length(), 0.02f);
    EXPECT_GT(second->pos().x - b0.x, 2.0f);
}

} // namespace
