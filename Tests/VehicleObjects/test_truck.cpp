// Truck drive model: pedal ramp, gear logic, steering servo, activation, wheels.
#include <cmath>
#include <cstring>

#include "boxobj.h"
#include "cylobj.h"
#include "vehiclefixture.h"

namespace {

// Every test gets an activated type-2 truck at height 0.5.
class TruckTest : public VehicleWorldTest {
  protected:
    void SetUp() override {
        VehicleWorldTest::SetUp();
        const dReal p[3] = {0, 0, 0.5};
        truck = new TruckObj("truck", world, space, p, 2);
        truck->setActivated(true);
    }
    void TearDown() override {
        delete truck;
        VehicleWorldTest::TearDown();
    }
    // Updates without stepping: the chassis stays put, so it stays stationary.
    void updates(int n, float dt = 1 / 60.0f) {
        // dt feeds the reverse timer. The speed ramp moves by the same fraction per call at 1/60 s
        // and at 0.1 s.
        for (int i = 0; i < n; ++i)
            truck->update(dt);
    }
    TruckObj* truck = nullptr;
};

// A fresh truck holds its rear wheels at target 0 with force 2 and stays in forward gear.
TEST_F(TruckTest, NewTruckCoastsWithHoldingForce) {
    updates(1);
    EXPECT_EQ(0.0f, rearTarget(truck));
    EXPECT_EQ(2.0f, rearForce(truck));
    EXPECT_FALSE(truck->reversegear);
}

// Each update closes 15% of the gap to 12: 0.15·12 = 1.8, then 1.8 + 0.15·10.2 = 3.33, then 3.33 +
// 0.15·8.67 = 4.6305. While driving, the force limit is 0.2.
TEST_F(TruckTest, AcceleratorRampsTowardsTwelve) {
    nfy_msg("accelcontrol setting=1");
    const float expected[] = {1.8f, 3.33f, 4.6305f, 5.735925f};
    for (float e : expected) {
        updates(1);
        EXPECT_NEAR(e, rearTarget(truck), 1e-4);
        EXPECT_EQ(0.2f, rearForce(truck));
    }
    // Both rear wheels get the same target; a hinge rate is body 1 relative to body 2, hence the sign.
    EXPECT_EQ(dJointGetHinge2Param(truck->joint[2], dParamVel2), dJointGetHinge2Param(truck->joint[3], dParamVel2));
    // After 204 updates the remaining gap, 12·0.85^204, is far below the 1e-3 tolerance.
    updates(200);
    EXPECT_NEAR(12.0f, rearTarget(truck), 1e-3);
}

// Positive settings go to accelerator, negative ones go to brake as a magnitude, and zero clears
// both. Steer is stored as sent.
TEST_F(TruckTest, PedalMessageSplitsIntoAcceleratorAndBrake) {
    nfy_msg("accelcontrol setting=0.7");
    EXPECT_FLOAT_EQ(0.7f, truck->accelerator);
    EXPECT_EQ(0.0f, truck->brake);
    nfy_msg("accelcontrol setting=-0.5");
    EXPECT_EQ(0.0f, truck->accelerator);
    EXPECT_FLOAT_EQ(0.5f, truck->brake);
    nfy_msg("accelcontrol setting=0");
    EXPECT_EQ(0.0f, truck->accelerator);
    EXPECT_EQ(0.0f, truck->brake);
    nfy_msg("steer setting=-0.25");
    EXPECT_FLOAT_EQ(-0.25f, truck->steer);
}

TEST_F(TruckTest, BrakeWhileRollingHoldsUntilStationaryThenReverses) {
    // Rolling forwards at 1 m/s: brake mode however long the pedal is held.
    dBodySetLinearVel(truck->body, 1, 0, 0);
    nfy_msg("accelcontrol setting=-1");
    // Twenty updates (2 s) at 1 m/s stay in brake mode: target 0 and holding force 2.
    updates(20, 0.1f);
    EXPECT_FALSE(truck->reversegear);
    EXPECT_EQ(0.0f, rearTarget(truck));
    EXPECT_EQ(2.0f, rearForce(truck));

    // Below 0.2 m/s along the axis: reverse after more than 0.15 s.
    dBodySetLinearVel(truck->body, 0.19, 0.5, 0);
    // Only the 0.19 along the forward axis counts; with the 0.5 sideways, the full speed would be
    // above 0.2. After the first 0.1 s the timer is not yet past 0.15 s; after the second it is.
    // The reverse target then ramps like the forward one with the sign flipped.
    updates(1, 0.1f);
    EXPECT_FALSE(truck->reversegear);
    EXPECT_EQ(0.0f, rearTarget(truck));
    updates(1, 0.1f);
    EXPECT_TRUE(truck->reversegear);
    EXPECT_NEAR(-1.8f, rearTarget(truck), 1e-5);
    EXPECT_EQ(0.2f, rearForce(truck));
    updates(1, 0.1f);
    EXPECT_NEAR(-3.33f, rearTarget(truck), 1e-5);

    // Reverse throttle follows the pedal.
    nfy_msg("accelcontrol setting=-0.5");
    // Half pedal aims at half the reverse speed: 0.5·-12 = -6.
    updates(100, 0.1f);
    EXPECT_NEAR(-6.0f, rearTarget(truck), 1e-3);
}

TEST_F(TruckTest, ReleasingTheBrakeLeavesReverseAtOnce) {
    nfy_msg("accelcontrol setting=-1");
    // From standstill, three 0.1 s updates are enough to enter reverse.
    updates(3, 0.1f);
    ASSERT_TRUE(truck->reversegear);
    ASSERT_LT(rearTarget(truck), -1.0f);
    const float before = rearTarget(truck);

    nfy_msg("accelcontrol setting=0");
    updates(1);
    EXPECT_FALSE(truck->reversegear);
    // Coasting: the reverse speed decays with the holding force.
    EXPECT_NEAR(0.97f * before, rearTarget(truck), 1e-5);
    EXPECT_EQ(2.0f, rearForce(truck));

    // The forward throttle then ramps from the decayed reverse value to above 10 within 30
    // updates.
    nfy_msg("accelcontrol setting=1");
    updates(30);
    EXPECT_FALSE(truck->reversegear);
    EXPECT_GT(rearTarget(truck), 10.0f);
}

// Coasting multiplies the target by 0.97 per update, so 1.8 becomes 1.746. Pure decay would still
// leave about 0.004 after 200 more updates, so an exact 0 shows that the target snaps to zero once
// it is small enough.
TEST_F(TruckTest, CoastingSettlesToZeroBelowATenth) {
    nfy_msg("accelcontrol setting=1");
    updates(1);
    nfy_msg("accelcontrol setting=0");
    updates(1);
    EXPECT_NEAR(0.97f * 1.8f, rearTarget(truck), 1e-5);
    updates(200);
    EXPECT_EQ(0.0f, rearTarget(truck));
}

// Turns wheel nr about the vertical through its centre so that its steering angle becomes a.
void setSteerAngle(TruckObj* t, int nr, double a) {
    dMatrix3 turn, base, out;
    // The base turns the wheel -90 degrees about X. Odd-numbered wheels get an extra half turn
    // about Z before the steering turn, so their outer face points to -Y.
    dRFromAxisAndAngle(base, 1, 0, 0, -M_PI / 2);
    if (nr & 1) {
        dRFromAxisAndAngle(turn, 0, 0, 1, M_PI);
        dMatrix3 tmp;
        dMultiply0(tmp, turn, base, 3, 3, 3);
        memcpy(base, tmp, sizeof(base));
    }
    dRFromAxisAndAngle(turn, 0, 0, 1, -a); // clockwise seen from above
    dMultiply0(out, turn, base, 3, 3, 3);
    dBodySetRotation(t->wheels[nr]->body, out);
}

// One servo step: the steer value, the posed wheel angle and the expected steering velocity.
struct ServoCase {
    float steer;
    double angle;
    float vel;
};

TEST_F(TruckTest, SteeringServoGainSpeedLimitAndStops) {
    // 20 per second of error, at most 6 rad/s; the wheels aim at 0.6 x steer.
    const ServoCase cases[] = {
        {1, 0, 6},         {1, 0.45, 3},  {1, 0.6, 0},     {1, 0.74, -2.8}, {-1, 0, -6},
        {-1, -0.5, -2},    {0, 0.1, -2},  {0, -0.31, 6},   {0.5, 0, 6},     {0.5, 0.2, 2},
    };
    // Worked examples: steer 1 at angle 0.45 aims at 0.6 and gives 20·0.15 = 3. Steer 0 at -0.31
    // gives 20·0.31 = 6.2, limited to 6. Steer 1 at 0.74 gives 20·(-0.14) = -2.8.
    for (const ServoCase& c : cases) {
        // steer is written directly, so the servo is tested apart from message parsing.
        truck->steer = c.steer;
        setSteerAngle(truck, 0, c.angle);
        setSteerAngle(truck, 1, c.angle);
        // Both front wheels are posed alike, so checking wheel 0 covers the pose.
        ASSERT_NEAR(c.angle, dJointGetHinge2Angle1(truck->joint[0]), 1e-6);
        updates(1);
        for (int j = 0; j < 2; ++j) {
            SCOPED_TRACE(testing::Message() << "steer " << c.steer << " angle " << c.angle << " wheel " << j);
            EXPECT_NEAR(c.vel, dJointGetHinge2Param(truck->joint[j], dParamVel), 1e-5);
            EXPECT_EQ(105.0, dJointGetHinge2Param(truck->joint[j], dParamFMax));
            EXPECT_FLOAT_EQ(-0.75f, (float)dJointGetHinge2Param(truck->joint[j], dParamLoStop));
            EXPECT_FLOAT_EQ(0.75f, (float)dJointGetHinge2Param(truck->joint[j], dParamHiStop));
        }
    }
    // The rear wheels stay locked straight.
    EXPECT_EQ(0.0, dJointGetHinge2Param(truck->joint[2], dParamLoStop));
    EXPECT_EQ(0.0, dJointGetHinge2Param(truck->joint[3], dParamHiStop));
}

// While coasting, the front wheels keep steering force 105 and get no force on their rolling axis
// (FMax2 is 0).
TEST_F(TruckTest, CoastingKeepsFullSteeringAndFreeFrontWheels) {
    truck->steer = 1;
    updates(1);
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(105.0, dJointGetHinge2Param(truck->joint[j], dParamFMax));
        EXPECT_EQ(0.0, dJointGetHinge2Param(truck->joint[j], dParamFMax2));
    }
}

TEST_F(TruckTest, DeactivatedTruckIsHeldStill) {
    nfy_msg("accelcontrol setting=1");
    nfy_msg("steer setting=1");
    updates(5);
    truck->setActivated(false);
    updates(1);
    // After deactivation and one update, the truck aims its rear wheels at 0 and its steering at
    // velocity 0 with force 105. Chassis and wheels are disabled and the crane is deactivated.
    EXPECT_EQ(0.0f, rearTarget(truck));
    EXPECT_EQ(0.2f, rearForce(truck)); // the mode's force limit stays
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(0.0, dJointGetHinge2Param(truck->joint[j], dParamVel));
        EXPECT_EQ(105.0, dJointGetHinge2Param(truck->joint[j], dParamFMax));
    }
    EXPECT_FALSE(dBodyIsEnabled(truck->body));
    for (CylObj* w : truck->wheels)
        EXPECT_FALSE(dBodyIsEnabled(w->body));
    EXPECT_FALSE(truck->crane->activated);

    // Controls no longer reach it, but the pedal values survive.
    nfy_msg("accelcontrol setting=-1");
    EXPECT_FLOAT_EQ(1.0f, truck->accelerator);
    // Once the truck is reactivated, the same message is applied and the brake goes to 1.
    truck->setActivated(true);
    EXPECT_TRUE(dBodyIsEnabled(truck->body));
    nfy_msg("accelcontrol setting=-1");
    EXPECT_FLOAT_EQ(1.0f, truck->brake);
}

// A non-wheel geometry returns false and leaves v at the -7 sentinel. A wheel returns true with
// the length of its angular velocity, here sqrt(3² + 4²) = 5. Wheel 0 never spun, so it reads 0.
TEST_F(TruckTest, WheelGeometryAndSpeed) {
    float v = -7;
    EXPECT_FALSE(truck->isWheelGeometry(truck->chassis_geom, &v));
    EXPECT_EQ(-7.0f, v);
    EXPECT_FALSE(truck->isWheelGeometry(truck->crane->grapple->geom, &v));
    EXPECT_EQ(-7.0f, v);
    dBodySetAngularVel(truck->wheels[3]->body, 0, -3, 4);
    EXPECT_TRUE(truck->isWheelGeometry(truck->wheels[3]->geom, &v));
    EXPECT_FLOAT_EQ(5.0f, v);
    EXPECT_FLOAT_EQ(5.0f, truck->wheelVelocity(3));
    EXPECT_TRUE(truck->isWheelGeometry(truck->wheels[0]->geom, &v));
    EXPECT_EQ(0.0f, v);
}

TEST_F(TruckTest, BuildsWheelsAndCraneWhereTheyBelong) {
    // A zero-length update runs before wheelPos and the wheel transforms are read.
    truck->update(0);
    // Wheels 0 and 1 sit at x = 0.45, the end that steers; wheels at even indices sit on +Y.
    const float xs[4] = {0.45f, 0.45f, -0.45f, -0.45f}, ys[4] = {0.35f, -0.35f, 0.35f, -0.35f};
    for (int i = 0; i < 4; ++i) {
        const vec3_t p = truck->wheelPos(i);
        EXPECT_FLOAT_EQ(xs[i], p.x);
        EXPECT_FLOAT_EQ(ys[i], p.y);
        EXPECT_FLOAT_EQ(0.35f, p.z);
        EXPECT_EQ(0x0400u, dGeomGetCategoryBits(truck->wheels[i]->geom));
        // Outer face (the model's +Z) points away from the centre line.
        const vec3_t axle = truck->wheels[i]->trf.column(2);
        EXPECT_NEAR(ys[i] > 0 ? 1.0f : -1.0f, axle.y, 1e-6);
    }
    EXPECT_EQ(0x0010u, dGeomGetCategoryBits(truck->chassis_geom));
    EXPECT_EQ(0x41F72u, dGeomGetCollideBits(truck->chassis_geom));
    dVector3 a;
    // The hinge2 anchors sit at |y| = 0.25, inside the wheel centres at 0.35.
    dJointGetHinge2Anchor(truck->joint[1], a);
    EXPECT_NEAR(-0.25, a[1], 1e-9);
    dJointGetHinge2Anchor(truck->joint[2], a);
    EXPECT_NEAR(0.25, a[1], 1e-9);
    dMass m;
    dBodyGetMass(truck->body, &m);
    EXPECT_NEAR(0.5, m.mass, 1e-12);
    // The camera follows the crane's tip.
    EXPECT_EQ(truck->crane->beams[2]->pos().x, truck->poi().x);
}

// The message handlers act on TruckObj::lastCreatedInstance, not on the activated truck. Deleting
// that truck clears the pointer, and after that pedal messages change nothing.
TEST_F(TruckTest, BusDrivesTheTruckMadeLast) {
    const dReal p[3] = {5, 0, 0.5};
    TruckObj* second = new TruckObj("truck", world, space, p, 1);
    // Only the first is activated, yet the handlers act on the newest.
    nfy_msg("accelcontrol setting=0.6");
    nfy_msg("steer setting=0.3");
    EXPECT_FLOAT_EQ(0.6f, second->accelerator);
    EXPECT_FLOAT_EQ(0.3f, second->steer);
    EXPECT_EQ(0.0f, truck->accelerator);
    delete second;
    EXPECT_EQ(nullptr, TruckObj::lastCreatedInstance);
    nfy_msg("accelcontrol setting=0.6"); // nobody to drive: harmless
    EXPECT_EQ(0.0f, truck->accelerator);
}

} // namespace

namespace {

// A message with no usable setting would otherwise hand the joints targets of 1e38.
TEST_F(TruckTest, MalformedSettingsLeaveTheTruckWhole) {
    // NaN, infinite, empty and missing settings leave pedals and steer at 0. Finite out-of-range
    // crane settings are clamped: elevate 1e30 acts as 1 (velocity 0.5 at gain 0.5) and grapple
    // -1e30 acts as -1.
    const char* msgs[] = {"accelcontrol",
                          "accelcontrol setting=nan",
                          "steer setting=",
                          "cranecontrol tag=elevate",
                          "cranecontrol tag=bend setting=-inf",
                          "cranecontrol tag=extend",
                          "cranecontrol tag=rotate",
                          "cranecontrol tag=grapple setting=-1e30",
                          "cranecontrol tag=elevate setting=1e30"};
    for (const char* m : msgs)
        nfy_msg(m);
    EXPECT_EQ(0.0f, truck->accelerator);
    EXPECT_EQ(0.0f, truck->brake);
    EXPECT_EQ(0.0f, truck->steer);
    // Out-of-range values are held to the lever's travel.
    EXPECT_NEAR(0.5, dJointGetAMotorParam(truck->crane->beamMotors[0], dParamVel), 1e-7);
    EXPECT_NEAR(-1.0, dJointGetHingeParam(truck->crane->grapple->prongHinges[0], dParamVel), 1e-7);
    // A pedal of -7 clamps to a full brake of 1.
    nfy_msg("accelcontrol setting=-7");
    EXPECT_EQ(1.0f, truck->brake);
    // After 120 frames the crane's point of interest stays within 2.5 of the chassis and the
    // position is finite, so the bodies held together. The rear target stays between 0 and -12.
    for (int f = 0; f < 120; ++f)
        frame(truck);
    const vec3_t d = truck->crane->poi() - truck->pos();
    EXPECT_LT(d.length(), 2.5f);
    EXPECT_TRUE(std::isfinite(truck->pos().x));
    EXPECT_LT(rearTarget(truck), 0.0f);
    EXPECT_GE(rearTarget(truck), -12.001f);
}

} // namespace
