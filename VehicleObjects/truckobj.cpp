/*
 * Builds the truck with the crane on its chassis and drives it from "accelcontrol" and "steer"
 * messages. The chassis body carries a box geom and four wheel bodies on hinge-2 joints. Wheels 0
 * and 1 steer through a position servo on the joints' first axis; wheels 2 and 3 have their
 * steering pinned and are driven on the second axis. The message handlers only store pedal and
 * steer values on the last created truck. Each frame, update turns them into wheel motor targets,
 * including a brake that becomes reverse after a short stop. The crane is attached through a
 * turntable hinge owned by the truck.
 */
#include "truckobj.h"

#include <cmath>

#include "collide.h"
#include "cylobj.h"
#include "models.h"
#include "nfy.h"

// Target of the message handlers, so only the newest truck is driven.
TruckObj* TruckObj::lastCreatedInstance = nullptr;

namespace {

const float kMaxWheelSpeed = 12;  // rad/s: 2.4 m/s at the rim
const float kRamp = 0.15f;        // share of the remaining difference per frame
const float kDriveForce = 0.2f;   // rear motors while driving
const float kHoldForce = 2;       // rear motors while braking or coasting
const float kSteerMax = 0.6f;     // rad asked for at full lock
const float kSteerStop = 0.75f;   // mechanical stops of the front wheels
const float kSteerGain = 20;      // 1/s
const float kSteerSpeed = 6;      // rad/s
const float kSteerForce = 105;
const float kStationarySpeed = 0.2f;
const float kReverseDelay = 0.15f; // s stationary with the brake held before reverse engages

// Stores the steer setting only; update turns it into joint velocities.
void onSteer(const char* msg) {
    float s;
    if (TruckObj::lastCreatedInstance && vehicle_setting(msg, &s))
        TruckObj::lastCreatedInstance->steer = s;
}

void onAccelControl(const char* msg) {
    TruckObj* t = TruckObj::lastCreatedInstance;
    float s;
    if (!t || !vehicle_setting(msg, &s))
        return;
    // One signed pedal: positive is throttle, negative brake (and reverse).
    if (s > 0) {
        t->accelerator = s;
        t->brake = 0;
    } else {
        t->brake = -s;
        t->accelerator = 0;
    }
}

} // namespace

TruckObj::TruckObj(const char* nm, dWorldID world, dSpaceID parentSpace, const dReal* pos, int prongType)
    : VehicleObj(nm, &dsc_truckchassis, world), crane(nullptr), activated(false), accelerator(0), brake(0), steer(0),
      reversegear(false), stationarytime(0), space(nullptr), chassis_geom(nullptr), wheels{}, joint{},
      craneHinge(nullptr) {
    // The chassis and wheel geoms live in this space. Cleanup 0 leaves the geoms to be destroyed
    // separately.
    space = dSimpleSpaceCreate(parentSpace);
    dSpaceSetCleanup(space, 0);

    // With auto-disable off, ODE never puts a resting truck to sleep.
    dBodySetAutoDisableFlag(body, 0);
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    dMatrix3 R;
    dRSetIdentity(R);
    dBodySetRotation(body, R);
    dMass m;
    dMassSetZero(&m);
    // Box-shaped mass distribution, rescaled to a total mass of 0.5.
    dMassSetBox(&m, 1, 1.2, 0.7, 0.04);
    dMassAdjust(&m, 0.5);
    dBodySetMass(body, &m);

    chassis_geom = dCreateBox(space, 1.2, 0.7, 0.4);
    dGeomSetBody(chassis_geom, body);
    dGeomSetOffsetPosition(chassis_geom, 0, 0, 0.1);
    collide_setup(chassis_geom, this, CAT_VEHICLE, COLL_BODY);

    // Indices 0 and 1 sit at +X and indices 2 and 3 at -X. Odd indices are on the -Y side.
    static const dReal offs[4][2] = {{0.45, 0.35}, {0.45, -0.35}, {-0.45, 0.35}, {-0.45, -0.35}};
    for (int i = 0; i < 4; ++i) {
        const dReal c[3] = {pos[0] + offs[i][0], pos[1] + offs[i][1], pos[2] - 0.15};
        CylObj* w = new CylObj("wheel", &dsc_wheel, world, space, c, 0.2f, 0.15f);
        wheels[i] = w;
        dBodySetAutoDisableFlag(w->body, 0);
        dBodySetLinearVel(w->body, 0, 0, 0);
        dBodySetAngularVel(w->body, 0, 0, 0);
        if (i & 1) {
            // Right-hand wheels show their outer face towards -Y.
            dMatrix3 turn, out;
            dRFromAxisAndAngle(turn, 0, 0, 1, M_PI);
            dMultiply0(out, turn, dBodyGetRotation(w->body), 3, 3, 3);
            dBodySetRotation(w->body, out);
        }
        dGeomSetCategoryBits(w->geom, CAT_TYRE);
    }

    for (int i = 0; i < 4; ++i) {
        dJointID j = dJointCreateHinge2(world, nullptr);
        joint[i] = j;
        dJointAttach(j, body, wheels[i]->body);
        const dReal* c = dBodyGetPosition(wheels[i]->body);
        // Anchor 0.1 in from the wheel centre, towards the centre line.
        dJointSetHinge2Anchor(j, c[0], c[1] + ((i & 1) ? 0.1 : -0.1), c[2]);
        const dReal axis1[3] = {0, 0, 1}, axis2[3] = {0, 1, 0};
        // Axis 1 (Z) is the steering axis and axis 2 (Y) the spin axis.
        dJointSetHinge2Axes(j, axis1, axis2);
        dJointSetHinge2Param(j, dParamSuspensionERP, 0.12);
        dJointSetHinge2Param(j, dParamSuspensionCFM, 0.28);
        dJointSetHinge2Param(j, dParamCFM, 0.08);
    }
    // Only the front wheels steer.
    for (int i = 2; i < 4; ++i) {
        // Both stops are written twice so the pair applies whatever the previous stops were. Stops
        // 0..0 pin these wheels straight.
        for (int k = 0; k < 2; ++k) {
            dJointSetHinge2Param(joint[i], dParamLoStop, 0);
            dJointSetHinge2Param(joint[i], dParamHiStop, 0);
        }
        dJointSetHinge2Param(joint[i], dParamStopERP, 0.99);
        dJointSetHinge2Param(joint[i], dParamStopCFM, 0.01);
    }

    const dReal cp[3] = {pos[0], pos[1], pos[2] + 0.2};
    crane = new Crane("crane", world, parentSpace, space, cp, prongType);

    // With motor velocity 0 the turntable motor is the turntable's friction brake.
    craneHinge = dJointCreateHinge(world, nullptr);
    dJointAttach(craneHinge, body, crane->turretBody);
    dJointSetHingeAnchor(craneHinge, cp[0], cp[1], cp[2]);
    dJointSetHingeAxis(craneHinge, 0, 0, 1);
    dJointSetHingeParam(craneHinge, dParamCFM, 0.05);
    // FMax 5 limits how hard the turntable can brake or turn. Crane::craneControl sets its
    // velocity.
    dJointSetHingeParam(craneHinge, dParamFMax, 5);
    crane->turretJoint = craneHinge;

    lastCreatedInstance = this;
}

TruckObj::~TruckObj() {
    // Deactivating removes the handlers first. The hinge is destroyed and the crane's pointer
    // cleared before the crane is deleted, so the crane never holds a destroyed joint.
    setActivated(false);
    dJointDestroy(craneHinge);
    crane->turretJoint = nullptr;
    dGeomDestroy(chassis_geom);
    // The space goes only after its chassis geom.
    dSpaceDestroy(space);
    for (CylObj*& w : wheels) {
        delete w;
        w = nullptr;
    }
    delete crane;
    crane = nullptr;
    if (lastCreatedInstance == this)
        lastCreatedInstance = nullptr;
}

void TruckObj::draw(const rendercontext_t& rc) {
    VehicleObj::draw(rc);
    for (CylObj* w : wheels)
        w->draw(rc);
    crane->draw(rc);
}

void TruckObj::drawShadow(const rendercontext_t& rc) {
    VehicleObj::drawShadow(rc);
    for (CylObj* w : wheels)
        w->drawShadow(rc);
    crane->drawShadow(rc);
}

void TruckObj::drawEdge(const rendercontext_t& rc) {
    VehicleObj::drawEdge(rc);
    for (CylObj* w : wheels)
        w->drawEdge(rc);
    crane->drawEdge(rc);
}

void TruckObj::update(float dt) {
    VehicleObj::update(dt);

    // The target the rear wheels were given last frame, sign turned back.
    const float currentv =
        (float)(-dJointGetHinge2Param(joint[2], dParamVel2) - dJointGetHinge2Param(joint[3], dParamVel2)) / 2;
    const float steerv = steer * kSteerMax;

    // Reverse engages only after the truck has been slower than kStationarySpeed for more than
    // 0.15 s with the brake pressed. Releasing the brake drops reverse again.
    if (isStationary())
        stationarytime += dt;
    else
        stationarytime = 0;
    if (stationarytime > kReverseDelay && brake > 0)
        reversegear = true;

    enum { FORWARD, REVERSE, BRAKE, COAST } mode;
    // Braking before reverse engages means stopping. Once reverse is engaged, the brake pedal
    // drives backwards. The accelerator branch needs both pedals at once, which onAccelControl
    // never produces.
    if (brake == 0) {
        reversegear = false;
        mode = accelerator == 0 ? COAST : FORWARD;
    } else if (brake > 0 && !reversegear) {
        mode = BRAKE;
    } else if (accelerator > 0) {
        mode = reversegear ? BRAKE : FORWARD;
    } else {
        mode = reversegear ? REVERSE : FORWARD;
    }

    // Braking and coasting hold the rear wheels with the larger kHoldForce; driving uses the small
    // kDriveForce.
    float speedv = 0, fmaxRear = kHoldForce;
    switch (mode) {
    case FORWARD:
        // First-order ramp toward kMaxWheelSpeed times the pedal. Example: full throttle from 0
        // gives 0.15 * 12 = 1.8 rad/s, then 0.85 * 1.8 + 1.8 = 3.33, closing in on 12.
        speedv = (1 - kRamp) * currentv + kRamp * kMaxWheelSpeed * accelerator;
        fmaxRear = kDriveForce;
        break;
    case REVERSE:
        speedv = (1 - kRamp) * currentv + kRamp * -kMaxWheelSpeed * brake;
        fmaxRear = kDriveForce;
        break;
    case BRAKE:
        speedv = 0;
        break;
    case COAST:
        // Roll out slowly; the front wheels roll freely and steering keeps its full force.
        speedv = std::fabs(currentv) < 0.1f ? 0 : 0.97f * currentv;
        break;
    }
    // An inactive truck asks its rear wheels for zero speed.
    if (!activated)
        speedv = 0;

    for (int i = 2; i < 4; ++i) {
        dJointSetHinge2Param(joint[i], dParamVel2, -speedv);
        dJointSetHinge2Param(joint[i], dParamFMax2, fmaxRear);
    }

    // Steering: position servo with stops at +-0.75 rad.
    for (int i = 0; i < 2; ++i) {
        // Proportional servo. Example: steer 1 asks for 0.6 rad. At angle 0 the velocity 20 * 0.6
        // = 12 is clamped to 6; at angle 0.55 it is 20 * 0.05 = 1.
        const float e = steerv - (float)dJointGetHinge2Angle1(joint[i]);
        float v = kSteerGain * e;
        v = std::fmax(-kSteerSpeed, std::fmin(kSteerSpeed, v));
        if (!activated)
            v = 0;
        dJointSetHinge2Param(joint[i], dParamVel, v);
        dJointSetHinge2Param(joint[i], dParamFMax, kSteerForce);
        // The stops lie beyond kSteerMax, so the servo's target never reaches them.
        dJointSetHinge2Param(joint[i], dParamLoStop, -kSteerStop);
        dJointSetHinge2Param(joint[i], dParamHiStop, kSteerStop);
        dJointSetHinge2Param(joint[i], dParamFudgeFactor, 0.1);
    }

    VehicleObj::update(dt);
    // Wheel and crane objects are updated after the motors are set.
    for (CylObj* w : wheels)
        w->update(dt);
    crane->update(dt);
}

vec3_t TruckObj::poi() { return crane->poi(); }

void TruckObj::setActivated(bool a) {
    if (a == activated)
        return;
    activated = a;
    crane->setActivated(a);
    if (a) {
        nfy_obs_add("accelcontrol", onAccelControl);
        nfy_obs_add("steer", onSteer);
        dBodyEnable(body);
    } else {
        nfy_obs_rmv("accelcontrol", onAccelControl);
        nfy_obs_rmv("steer", onSteer);
        dBodyDisable(body);
        for (CylObj* w : wheels)
            dBodyDisable(w->body);
    }
}

bool TruckObj::isActivated() { return activated; }

// Reports whether a geom belongs to one of the wheels and, if so, writes that wheel's spin rate to
// vel. vel is left untouched otherwise, and a geom without a body never matches.
bool TruckObj::isWheelGeometry(dGeomID geomid, float* vel) {
    const dBodyID b = dGeomGetBody(geomid);
    for (int i = 0; i < 4; ++i)
        if (b && b == wheels[i]->body) {
            *vel = wheelVelocity(i);
            return true;
        }
    return false;
}

vec3_t TruckObj::wheelPos(int nr) { return wheels[nr]->pos(); }

// Magnitude of the wheel's angular velocity, so the direction of travel is lost and steering turns
// add to it.
float TruckObj::wheelVelocity(int nr) {
    const dReal* w = dBodyGetAngularVel(wheels[nr]->body);
    return (float)std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
}

// Only speed along the truck's forward vector counts, so sideways sliding still reads as
// stationary.
bool TruckObj::isStationary() {
    const dReal* v = dBodyGetLinearVel(body);
    const vec3_t f = fwd();
    return std::fabs(v[0] * f.x + v[1] * f.y + v[2] * f.z) < kStationarySpeed;
}
