// Crane: lever messages, ratchets and locks, clicks, activation.
#include <cmath>

#include "boxobj.h"
#include "vehiclefixture.h"

namespace {

// Limits the crane's locks clamp to, as the lock table below shows: an elevation lock never rises
// above kElevMax and a bend lock never drops below kBendMin.
const dReal kElevMax = 1.2566371, kBendMin = -2.1991148;

class CraneTest : public VehicleWorldTest {
  protected:
    // Callers that already hold a truck must delete it first, as WithoutGrapple does. The truck is
    // activated because a deactivated crane does not react to lever messages.
    void make(int prongType) {
        const dReal p[3] = {0, 0, 0.5};
        truck = new TruckObj("truck", world, space, p, prongType);
        truck->setActivated(true);
        crane = truck->crane;
    }
    void SetUp() override {
        VehicleWorldTest::SetUp();
        make(2);
        // The counter is zeroed before subscribing so each test counts only its own craneClick
        // notifications.
        MsgCounter::count() = 0;
        nfy_obs_add("craneClick", MsgCounter::cb);
    }
    void TearDown() override {
        // The callback is unsubscribed before the truck is deleted so it does not outlive the
        // test.
        nfy_obs_rmv("craneClick", MsgCounter::cb);
        delete truck;
        VehicleWorldTest::TearDown();
    }
    // Poses the beams so that the elevation and bend hinges read elev and bend, and the slider ext.
    void pose(double elev, double bend, double ext = 0) {
        // Beam 0 turns by -elev about Y; beams 1 and 2 turn by -(elev + bend), so the bend hinge
        // reads the relative angle. Beam 2 is then placed ext along column 0 of rb (entries 0, 4,
        // 8 of the row-major 3x4 matrix), the turned beam axis. Only the bodies are moved; the
        // world is not stepped.
        dMatrix3 ra, rb;
        dRFromAxisAndAngle(ra, 0, 1, 0, -elev);
        dRFromAxisAndAngle(rb, 0, 1, 0, -elev - bend);
        dBodySetRotation(crane->beams[0]->body, ra);
        dBodySetRotation(crane->beams[1]->body, rb);
        dBodySetRotation(crane->beams[2]->body, rb);
        const dReal* pb = dBodyGetPosition(crane->beams[1]->body);
        dBodySetPosition(crane->beams[2]->body, pb[0] + ext * rb[0], pb[1] + ext * rb[4], pb[2] + ext * rb[8]);
    }
    double elevLo() { return dJointGetHingeParam(crane->beamJoints[0], dParamLoStop); }
    double bendLo() { return dJointGetHingeParam(crane->beamJoints[1], dParamLoStop); }
    double slideLo() { return dJointGetSliderParam(crane->beamJoints[2], dParamLoStop); }
    double slideHi() { return dJointGetSliderParam(crane->beamJoints[2], dParamHiStop); }
    // Indices 0 and 1 are angular motors and index 2 is the slider's linear motor, so each kind
    // needs its own getter.
    double motorVel(int i) {
        return i < 2 ? dJointGetAMotorParam(crane->beamMotors[i], dParamVel)
                     : dJointGetLMotorParam(crane->beamMotors[i], dParamVel);
    }
    TruckObj* truck = nullptr;
    Crane* crane = nullptr;
};

// At build the elevation is locked at 0 with kElevMax as its upper stop, the bend is pinned at 0
// from both sides and the slider is pinned at 0.05 from both sides.
TEST_F(CraneTest, ConstructionLocksAtTheBuildPose) {
    EXPECT_NEAR(0.0, dJointGetHingeAngle(crane->beamJoints[0]), 1e-9);
    EXPECT_EQ(0.0, elevLo());
    EXPECT_FLOAT_EQ(1.2566371f, (float)dJointGetHingeParam(crane->beamJoints[0], dParamHiStop));
    EXPECT_EQ(0.0, bendLo());
    EXPECT_EQ(0.0, dJointGetHingeParam(crane->beamJoints[1], dParamHiStop));
    EXPECT_DOUBLE_EQ(0.05, slideLo());
    EXPECT_DOUBLE_EQ(0.05, slideHi());
    for (BoxObj* b : crane->beams)
        EXPECT_EQ(0x0020u, dGeomGetCategoryBits(b->geom));
}

// Expected low and high stops for one joint with its lock on (locked) and off (free).
struct LockCase {
    int index;
    double value;   // hinge angle or slider position
    double lockedLo, lockedHi, freeLo, freeHi;
};

TEST_F(CraneTest, LocksClampToTheirLimits) {
    // Only the slider case compares the high stop, so this NaN is never read.
    const double keep = NAN; // high stop not touched by the hinge locks
    // Elevation locks clamp into [0, kElevMax]: -0.1 gives 0 and 1.4 gives kElevMax, and freeing
    // resets the low stop to 0. Bend locks clamp into [kBendMin, 0] and free to kBendMin. The
    // slider locks both stops at the position clamped into [0.05, 0.79], so 0.85 gives 0.79, and
    // frees to 0.05..0.8.
    const LockCase cases[] = {
        {0, -0.1, 0, keep, 0, keep},
        {0, 0.3, 0.3, keep, 0, keep},
        {0, 1.4, kElevMax, keep, 0, keep},
        {1, 0.2, 0, keep, kBendMin, keep},
        {1, -1.0, -1.0, keep, kBendMin, keep},
        {1, -2.5, kBendMin, keep, kBendMin, keep},
        {2, 0.0, 0.05, 0.05, 0.05, 0.8},
        {2, 0.4, 0.4, 0.4, 0.05, 0.8},
        {2, 0.85, 0.79, 0.79, 0.05, 0.8},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " value " << c.value);
        // Only the joint under test leaves zero, so the other joints cannot disturb the reading.
        pose(c.index == 0 ? c.value : 0, c.index == 1 ? c.value : 0, c.index == 2 ? c.value : 0);
        const dReal hinge = c.index == 0 ? dJointGetHingeAngle(crane->beamJoints[0])
                            : c.index == 1 ? dJointGetHingeAngle(crane->beamJoints[1])
                                           : dJointGetSliderPosition(crane->beamJoints[2]);
        // ASSERT rather than EXPECT: if the pose did not produce the value, the lock checks after
        // it would be meaningless.
        ASSERT_NEAR(c.value, hinge, 1e-9);
        // Locking and then unlocking at the same pose checks that a release restores the free
        // stops after a lock.
        for (int locked = 1; locked >= 0; --locked) {
            crane->setMotorLock(locked, c.index);
            const double lo = locked ? c.lockedLo : c.freeLo, hi = locked ? c.lockedHi : c.freeHi;
            if (c.index == 0)
                EXPECT_NEAR(lo, elevLo(), 1e-6);
            else if (c.index == 1)
                EXPECT_NEAR(lo, bendLo(), 1e-6);
            else {
                EXPECT_NEAR(lo, slideLo(), 1e-9);
                EXPECT_NEAR(hi, slideHi(), 1e-9);
            }
        }
    }
}

// The elevation lever has gain 0.5: setting 1 gives 0.5 and -0.4 gives -0.2. Raising pulls the low
// stop up to the current angle. Resting locks the stop at the angle reached. Lowering drops the
// stop back to 0.
TEST_F(CraneTest, ElevationRatchet) {
    pose(0.2, 0);
    nfy_msg("cranecontrol tag=elevate setting=1");
    EXPECT_NEAR(0.5, motorVel(0), 1e-7);
    EXPECT_NEAR(0.2, elevLo(), 1e-9); // pulled up to the current angle

    pose(0.35, 0);
    nfy_msg("cranecontrol tag=elevate setting=0");
    EXPECT_EQ(0.0, motorVel(0));
    EXPECT_NEAR(0.35, elevLo(), 1e-9); // the motor was moving: locked at the new angle

    pose(0.5, 0);
    nfy_msg("cranecontrol tag=elevate setting=0");
    // The pose moved on to 0.5, but the motor already stood still, so the stop stays at 0.35.
    EXPECT_NEAR(0.35, elevLo(), 1e-9); // a repeated rest changes nothing

    nfy_msg("cranecontrol tag=elevate setting=-0.4");
    EXPECT_NEAR(-0.2, motorVel(0), 1e-7);
    EXPECT_EQ(0.0, elevLo()); // lowering releases the stop
}

// Bend also has gain 0.5. A downward (negative) setting frees the low stop to kBendMin. An upward
// setting at -0.9 holds the low stop at -0.9.
TEST_F(CraneTest, BendRatchet) {
    pose(0, -0.6);
    nfy_msg("cranecontrol tag=bend setting=-0.5");
    EXPECT_NEAR(-0.25, motorVel(1), 1e-7);
    EXPECT_NEAR(kBendMin, bendLo(), 1e-6);
    pose(0, -0.9);
    nfy_msg("cranecontrol tag=bend setting=0.2");
    EXPECT_NEAR(0.1, motorVel(1), 1e-7);
    EXPECT_NEAR(-0.9, bendLo(), 1e-9);
}

// Extension gain is 0.7, so 0.0005 gives 0.00035. That setting still counts as rest: both stops
// lock at the current 0.3 while the motor keeps its small velocity. -0.002 lies outside the rest
// band and frees the stops to 0.05..0.8.
TEST_F(CraneTest, ExtensionRestThreshold) {
    pose(0, 0, 0.3);
    nfy_msg("cranecontrol tag=extend setting=0.0005");
    EXPECT_NEAR(0.00035, motorVel(2), 1e-9);
    EXPECT_NEAR(0.3, slideLo(), 1e-9);
    EXPECT_NEAR(0.3, slideHi(), 1e-9);
    nfy_msg("cranecontrol tag=extend setting=-0.002");
    EXPECT_DOUBLE_EQ(0.05, slideLo());
    EXPECT_DOUBLE_EQ(0.8, slideHi());
}

// Rotation has gain 0.8 (-0.5 gives -0.4) and a force limit of 5. The grapple lever passes its
// setting unchanged to the prong hinges.
TEST_F(CraneTest, RotateAndGrappleAndUnknownTags) {
    nfy_msg("cranecontrol tag=rotate setting=-0.5");
    EXPECT_NEAR(-0.4, dJointGetHingeParam(truck->craneHinge, dParamVel), 1e-7);
    EXPECT_EQ(5.0, dJointGetHingeParam(truck->craneHinge, dParamFMax));
    nfy_msg("cranecontrol tag=grapple setting=0.5");
    EXPECT_NEAR(0.5, dJointGetHingeParam(crane->grapple->prongHinges[0], dParamVel), 1e-7);
    // An unknown tag and a missing tag must leave every motor as it was: rotation stays at -0.4
    // and the beam motors stay at 0.
    nfy_msg("cranecontrol tag=rotatex setting=1");
    nfy_msg("cranecontrol setting=1");
    EXPECT_NEAR(-0.4, dJointGetHingeParam(truck->craneHinge, dParamVel), 1e-7);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(0.0, motorVel(i));
}

// An elevation of 0.03 is under the 0.035 step. At 0.04 the crane clicks and that angle becomes
// the reference, so 0.07 (0.03 away) does not click and 0.08 does. An update with zero time is
// enough to run the check.
TEST_F(CraneTest, ClickEveryThirtyFiveMilliradians) {
    pose(0.03, 0);
    crane->update(0);
    EXPECT_EQ(0, MsgCounter::count());
    pose(0.04, 0);
    crane->update(0);
    EXPECT_EQ(1, MsgCounter::count());
    pose(0.07, 0); // 0.03 from the last click
    crane->update(0);
    EXPECT_EQ(1, MsgCounter::count());
    pose(0.08, 0);
    crane->update(0);
    EXPECT_EQ(2, MsgCounter::count());
    // Both joints at once: one message.
    pose(0.2, -0.1);
    crane->update(0);
    EXPECT_EQ(3, MsgCounter::count());
    // After a joint click, both references move to the new angles.
    EXPECT_NEAR(0.2f, crane->elevClick, 1e-6);
    EXPECT_NEAR(-0.1f, crane->bendClick, 1e-6);
}

// All four levers are pushed first, so deactivation has moving motors to stop.
TEST_F(CraneTest, DeactivationStopsEveryMotor) {
    for (const char* m : {"cranecontrol tag=rotate setting=1", "cranecontrol tag=elevate setting=1",
                          "cranecontrol tag=bend setting=1", "cranecontrol tag=extend setting=1"})
        nfy_msg(m);
    truck->setActivated(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(0.0, motorVel(i));
    EXPECT_EQ(0.0, dJointGetHingeParam(truck->craneHinge, dParamVel));
    EXPECT_FALSE(dBodyIsEnabled(crane->turretBody));
    for (BoxObj* b : crane->beams)
        EXPECT_FALSE(dBodyIsEnabled(b->body));
    EXPECT_FALSE(dBodyIsEnabled(crane->grapple->body));
    // Levers no longer reach it; reactivating does not restart the motors.
    nfy_msg("cranecontrol tag=elevate setting=1");
    truck->setActivated(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(0.0, motorVel(i));
    // Reactivation enables the bodies again but leaves the beam motors at 0.
    EXPECT_TRUE(dBodyIsEnabled(crane->turretBody));
}

// Prong type 0 builds no grapple. The grapple lever and an update must still run without one, and
// the point of interest falls back to the tip beam.
TEST_F(CraneTest, WithoutGrapple) {
    delete truck;
    make(0);
    EXPECT_EQ(nullptr, crane->grapple);
    EXPECT_EQ(nullptr, crane->grappleJoint);
    nfy_msg("cranecontrol tag=grapple setting=1");
    truck->update(1 / 60.0f);
    EXPECT_EQ(nullptr, crane->grappledObject());
    // The crane's point of interest takes the tip beam's x; the truck's takes the tip beam's
    // height.
    EXPECT_EQ(crane->beams[2]->pos().x, crane->poi().x);
    EXPECT_EQ(crane->beams[2]->pos().z, truck->poi().z);
}

} // namespace
