/*
 * Builds and drives a three-stage loader crane out of ODE bodies and joints: a turret body, an
 * elevating beam and a bending beam on hinges, a telescoping beam on a slider, and an optional
 * grapple hung from the tip on a free hinge. The beam joints have no motor force of their own. A
 * separate angular or linear motor moves each one, and setMotorLock pulls the joint's stops onto
 * the current position so the beam holds without motor effort. While the crane is activated,
 * "cranecontrol" messages reach the last created crane through onCraneControl and craneControl.
 * Each frame, update copies body poses into the drawable objects and sends a click message as the
 * beams move.
 */
#include "crane.h"

#include <cmath>
#include <cstring>

#include "boxobj.h"
#include "collide.h"
#include "grapple.h"
#include "models.h"
#include "nfy.h"
#include "vehicleobj.h"

// Receiver for the message callback, which carries no object pointer. Each new crane replaces it,
// so only the most recently built crane reacts to controls.
Crane* Crane::lastCreatedInstance = nullptr;

namespace {

const dReal kElevMax = 1.2566371;  // 0.4 pi
const dReal kBendMin = -2.1991148; // -0.7 pi
// Angle change, in radians, between two ratchet clicks.
const float kClickAngle = 0.035f;

// Registered as the "cranecontrol" observer while a crane is activated. It does nothing when no
// crane is registered.
void onCraneControl(const char* msg) {
    if (Crane::lastCreatedInstance)
        Crane::lastCreatedInstance->craneControl(msg);
}

// ODE ignores a low stop above the current high stop, and a high stop below the current low stop,
// so the pair is written twice to take effect whatever the old stops were.
void setHingeStops(dJointID j, dReal lo, dReal hi) {
    for (int k = 0; k < 2; ++k) {
        dJointSetHingeParam(j, dParamLoStop, lo);
        dJointSetHingeParam(j, dParamHiStop, hi);
    }
}

// Same two-pass write for the slider's stops.
void setSliderStops(dJointID j, dReal lo, dReal hi) {
    for (int k = 0; k < 2; ++k) {
        dJointSetSliderParam(j, dParamLoStop, lo);
        dJointSetSliderParam(j, dParamHiStop, hi);
    }
}

// Common parameters of the three beam joints: no motor of their own, firm stops.
void hingeCommon(dJointID j, dReal cfm) {
    // FMax 0 switches off the hinge's built-in motor, leaving movement to the separate motor
    // joints. The cfm argument sets the joint's softness away from its stops.
    dJointSetHingeParam(j, dParamCFM, cfm);
    dJointSetHingeParam(j, dParamFMax, 0);
    dJointSetHingeParam(j, dParamFudgeFactor, 0.1);
    dJointSetHingeParam(j, dParamBounce, 0);
    dJointSetHingeParam(j, dParamStopERP, 0.5);
    dJointSetHingeParam(j, dParamStopCFM, 0.1);
}

// One-axis angular motor whose axis (0, ay, 0) is taken relative to b1 (rel mode 1). It starts at
// velocity 0 with force up to 30000, so until a control arrives it resists any motion of the
// joint.
dJointID angularMotor(dWorldID world, dBodyID b1, dBodyID b2, dReal ay) {
    dJointID m = dJointCreateAMotor(world, nullptr);
    dJointAttach(m, b1, b2);
    dJointSetAMotorNumAxes(m, 1);
    dJointSetAMotorAxis(m, 0, 1, 0, ay, 0);
    dJointSetAMotorParam(m, dParamVel, 0);
    dJointSetAMotorParam(m, dParamFMax, 30000);
    dJointSetAMotorParam(m, dParamCFM, 0.4);
    return m;
}

} // namespace

Crane::Crane(const char* n, dWorldID world, dSpaceID worldSpace, dSpaceID parentSpace, const dReal* p, int prongType)
    : WorldObj(n, &dsc_craneturret), activated(false), turretBody(nullptr), turretJoint(nullptr), beams{},
      beamJoints{}, beamMotors{}, grapple(nullptr), grappleJoint(nullptr), elevClick(0), bendClick(0) {
    // The turret is a sphere mass of density 1 and radius 0.2. The truck attaches it to its
    // chassis through turretJoint.
    turretBody = dBodyCreate(world);
    dBodySetPosition(turretBody, p[0], p[1], p[2]);
    dMass m;
    dMassSetZero(&m);
    dMassSetSphere(&m, 1, 0.2);
    dBodySetMass(turretBody, &m);

    const dReal shift[3] = {0.175, 0, 0};

    // beamA elevates on the turret.
    const dReal posA[3] = {p[0] - 0.1, p[1], p[2] + 0.3};
    const dReal sizeA[3] = {0.95, 0.16, 0.16};
    beams[0] = new BoxObj("beamA", &dsc_cranestagea, world, parentSpace, posA, sizeA, 1, shift);
    dJointID j = dJointCreateHinge(world, nullptr);
    dJointAttach(j, turretBody, beams[0]->body);
    dJointSetHingeAnchor(j, posA[0], posA[1], posA[2]);
    dJointSetHingeAxis(j, 0, 1, 0);
    // Elevation is limited to 0..kElevMax about +Y.
    setHingeStops(j, 0, kElevMax);
    hingeCommon(j, 0.4);
    beamJoints[0] = j;
    beamMotors[0] = angularMotor(world, turretBody, beams[0]->body, 1);

    // beamB bends down from the end of beamA.
    const dReal posB[3] = {p[0] + 0.5, p[1], p[2] + 0.3};
    const dReal sizeB[3] = {0.95, 0.128, 0.128};
    beams[1] = new BoxObj("beamB", &dsc_cranestageb, world, parentSpace, posB, sizeB, 1, shift);
    j = dJointCreateHinge(world, nullptr);
    dJointAttach(j, beams[1]->body, beams[0]->body);
    dJointSetHingeAnchor(j, posB[0], posB[1], posB[2]);
    // The axis is -Y and the stops are kBendMin..0, so bending makes the hinge angle negative,
    // down to kBendMin.
    dJointSetHingeAxis(j, 0, -1, 0);
    setHingeStops(j, kBendMin, 0);
    hingeCommon(j, 0.4);
    beamJoints[1] = j;
    // Motor axis -Y relative to beamB, the body listed first here as it is in the hinge.
    beamMotors[1] = angularMotor(world, beams[1]->body, beams[0]->body, -1);

    // beamC telescopes out of beamB.
    const dReal sizeC[3] = {0.95, 0.098, 0.098};
    // beamC starts at beamB's pivot and slides along X relative to it.
    beams[2] = new BoxObj("beamC", &dsc_cranestagec, world, parentSpace, posB, sizeC, 2, shift);
    j = dJointCreateSlider(world, nullptr);
    dJointAttach(j, beams[2]->body, beams[1]->body);
    dJointSetSliderAxis(j, 1, 0, 0);
    setSliderStops(j, 0.05, 0.8);
    dJointSetSliderParam(j, dParamCFM, 0.1);
    dJointSetSliderParam(j, dParamFMax, 0);
    dJointSetSliderParam(j, dParamFudgeFactor, 0.1);
    dJointSetSliderParam(j, dParamBounce, 0);
    dJointSetSliderParam(j, dParamStopERP, 0.5);
    dJointSetSliderParam(j, dParamStopCFM, 0.1);
    beamJoints[2] = j;
    j = dJointCreateLMotor(world, nullptr);
    dJointAttach(j, beams[2]->body, beams[1]->body);
    dJointSetLMotorNumAxes(j, 1);
    // Rel mode 1 ties the motor axis to beamC, so the push follows the beam's direction as the
    // boom moves.
    dJointSetLMotorAxis(j, 0, 1, 1, 0, 0);
    dJointSetLMotorParam(j, dParamVel, 0);
    dJointSetLMotorParam(j, dParamFMax, 120000);
    dJointSetLMotorParam(j, dParamCFM, 0.1);
    beamMotors[2] = j;

    for (BoxObj* b : beams)
        collide_setup(b->geom, b, CAT_CRANE, COLL_BODY);

    // prongType 0 means no grapple, so grapple and grappleJoint stay null.
    if (prongType != 0) {
        const dReal gpos[3] = {p[0] + 1.15, p[1], p[2] + 0.1};
        grapple = new Grapple("grapple", world, worldSpace, gpos, prongType);
        // No stops: the grapple swings like a pendulum.
        grappleJoint = dJointCreateHinge(world, nullptr);
        dJointAttach(grappleJoint, grapple->body, beams[2]->body);
        // Anchor 0.2 above the grapple's centre, at the height of the beams' pivots.
        dJointSetHingeAnchor(grappleJoint, p[0] + 1.15, p[1], p[2] + 0.3);
        dJointSetHingeAxis(grappleJoint, 0, 1, 0);
        dJointSetHingeParam(grappleJoint, dParamCFM, 0.4);
    }

    // Every joint starts held. At construction each joint reads position 0, so elevation gets
    // LoStop 0 and bend gets LoStop 0 against its HiStop 0. The slider's position 0 is raised to
    // 0.05 for both of its stops.
    setMotorLock(true, 0);
    setMotorLock(true, 1);
    setMotorLock(true, 2);
    lastCreatedInstance = this;
}

Crane::~Crane() {
    // Removes the message observer and zeroes the motors before anything is torn down.
    setActivated(false);
    if (grappleJoint)
        dJointDestroy(grappleJoint);
    // Joints go before the objects they attach: the grapple hinge first, then each motor and its
    // joint, then the beams, the grapple and the turret body.
    for (int i = 0; i < 3; ++i) {
        dJointDestroy(beamMotors[i]);
        dJointDestroy(beamJoints[i]);
    }
    for (BoxObj*& b : beams) {
        delete b;
        b = nullptr;
    }
    delete grapple;
    grapple = nullptr;
    dBodyDestroy(turretBody);
    turretBody = nullptr;
    // Clears the receiver only if no newer crane has taken it.
    if (lastCreatedInstance == this)
        lastCreatedInstance = nullptr;
}

void Crane::draw(const rendercontext_t& rc) {
    // The turret is drawn through the base class, then the grapple and the beams. drawShadow and
    // drawEdge follow the same order.
    WorldObj::draw(rc);
    if (grapple)
        grapple->draw(rc);
    for (BoxObj* b : beams)
        b->draw(rc);
}

void Crane::drawShadow(const rendercontext_t& rc) {
    WorldObj::drawShadow(rc);
    if (grapple)
        grapple->drawShadow(rc);
    for (BoxObj* b : beams)
        b->drawShadow(rc);
}

void Crane::drawEdge(const rendercontext_t& rc) {
    WorldObj::drawEdge(rc);
    if (grapple)
        grapple->drawEdge(rc);
    for (BoxObj* b : beams)
        b->drawEdge(rc);
}

void Crane::update(float dt) {
    if (grapple)
        grapple->update(dt);
    // The turret has no object of its own, so its pose is copied from ODE here. The beams and
    // grapple go through their own update.
    setTransformFromODE(dBodyGetRotation(turretBody), dBodyGetPosition(turretBody));
    for (BoxObj* b : beams)
        b->update(dt);

    // The ratchet clicks every 0.035 rad of elevation or bend.
    const float a1 = (float)dJointGetHingeAngle(beamJoints[0]);
    const float a2 = (float)dJointGetHingeAngle(beamJoints[1]);
    bool click = false;
    // Example: elevClick 0.10 and angle 0.14 differ by 0.04, more than 0.035, so elevClick becomes
    // 0.14 and a click is due. Both joints set one shared flag, so a frame sends at most one
    // message.
    if (std::fabs(elevClick - a1) > kClickAngle) {
        elevClick = a1;
        click = true;
    }
    if (std::fabs(bendClick - a2) > kClickAngle) {
        bendClick = a2;
        click = true;
    }
    if (click)
        nfy_msg("craneClick");
}

void Crane::craneControl(const char* msg) {
    char tag[32];
    nfy_str(msg, "tag", tag, sizeof(tag));
    float s;
    // Messages without a readable setting are ignored.
    if (!vehicle_setting(msg, &s))
        return;
    if (!strcmp(tag, "rotate")) {
        // The turret joint is set by the truck and stays null until it is attached.
        if (turretJoint)
            dJointSetHingeParam(turretJoint, dParamVel, 0.8f * s);
    } else if (!strcmp(tag, "elevate") || !strcmp(tag, "bend")) {
        // Ratchet: raising or coming to rest pulls the stop up, lowering releases it.
        const int i = tag[0] == 'e' ? 0 : 1;
        const dReal curVel = dJointGetAMotorParam(beamMotors[i], dParamVel);
        dJointSetAMotorParam(beamMotors[i], dParamVel, 0.5f * s);
        // Traced: s 0.5 sets velocity 0.25 and locks, so the low stop moves to the current angle.
        // s -0.5 unlocks, so the beam can go below it. s 0 after movement locks at the reached
        // angle, while s 0 with the motor already at rest changes nothing.
        const bool up = s > 0, dn = s < 0, newlyIdle = s == 0 && curVel != 0;
        if (up || newlyIdle)
            setMotorLock(true, i);
        if (dn)
            setMotorLock(false, i);
    } else if (!strcmp(tag, "extend")) {
        dJointSetLMotorParam(beamMotors[2], dParamVel, 0.7f * s);
        // Extension holds only while the setting is near zero. Locked, both slider stops sit at
        // the current position; otherwise the full range is open to the motor.
        setMotorLock(std::fabs(s) < 0.001f, 2);
    } else if (!strcmp(tag, "grapple")) {
        if (grapple)
            grapple->setMotor(s);
    }
}

// For the hinges, locking moves only the low stop, to the current angle clamped into the joint's
// range, and leaves the high stop where it was. Unlocking returns the low stop to the range's
// lower end. Example: elevation at 0.5 locked gives stops 0.5..kElevMax. The slider is locked at
// both ends, clamped into 0.05..0.79. Any other index does nothing.
void Crane::setMotorLock(bool locked, int index) {
    switch (index) {
    case 0: {
        const dReal a = std::fmax(0.0, std::fmin(kElevMax, dJointGetHingeAngle(beamJoints[0])));
        dJointSetHingeParam(beamJoints[0], dParamLoStop, locked ? a : 0.0);
        break;
    }
    case 1: {
        const dReal a = std::fmax(kBendMin, std::fmin(0.0, dJointGetHingeAngle(beamJoints[1])));
        dJointSetHingeParam(beamJoints[1], dParamLoStop, locked ? a : kBendMin);
        break;
    }
    case 2: {
        const dReal x = std::fmax(0.05, std::fmin(0.79, dJointGetSliderPosition(beamJoints[2])));
        if (locked)
            setSliderStops(beamJoints[2], x, x);
        else
            setSliderStops(beamJoints[2], 0.05, 0.8);
        break;
    }
    default:
        break;
    }
}

void Crane::setActivated(bool a) {
    // A repeated call with the same value is ignored, so the observer is added or removed only
    // once.
    if (a == activated)
        return;
    activated = a;
    if (grapple)
        grapple->setActivated(a);
    if (a) {
        nfy_obs_add("cranecontrol", onCraneControl);
        // Only the turret is enabled directly; the bodies joined to it come along through their
        // joints.
        dBodyEnable(turretBody);
    } else {
        nfy_obs_rmv("cranecontrol", onCraneControl);
        dJointSetAMotorParam(beamMotors[0], dParamVel, 0);
        dJointSetAMotorParam(beamMotors[1], dParamVel, 0);
        dJointSetLMotorParam(beamMotors[2], dParamVel, 0);
        if (turretJoint)
            dJointSetHingeParam(turretJoint, dParamVel, 0);
        dBodyDisable(turretBody);
        for (BoxObj* b : beams)
            dBodyDisable(b->body);
    }
}

// beamC's position; beams[2] is set by the constructor.
vec3_t Crane::poi() { return beams[2]->pos(); }

// Null when there is no grapple or nothing is held.
DynamicWorldObj* Crane::grappledObject() { return grapple ? grapple->grappledObject : nullptr; }
