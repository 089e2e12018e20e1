/*
 * Builds the grapple: a ring body with a short cylinder geom, plus two or four prong bodies on
 * hinges, each prong made of two or three boxes sharing one body. setMotor drives every existing
 * prong hinge at the lever setting. When the setting is near zero, setMotorLock pins each hinge's
 * stops at its current angle. During the physics steps the contact handler writes each prong's
 * collidedObject. Grapple::update compares these before the prongs' own update clears them, and
 * marks the shared object as gripped.
 */
#include "grapple.h"

#include <cmath>

#include "collide.h"
#include "models.h"

namespace {

const float kFingerTurn = 0.9250245f; // 53 degrees

// Both stops, written twice so the pair is taken whatever the old stops were.
void setHingeStops(dJointID j, dReal lo, dReal hi) {
    for (int k = 0; k < 2; ++k) {
        dJointSetHingeParam(j, dParamLoStop, lo);
        dJointSetHingeParam(j, dParamHiStop, hi);
    }
}

// Types 3 and up use the second ring model.
geomdesc_t* ringModel(int prongType) { return prongType >= 3 ? &dsc_grapplering2 : &dsc_grapplering; }

// Type 2 has its own prong model, as do types 3 and 4. Type 0, type 1 and any other value share
// the first.
geomdesc_t* prongModel(int prongType) {
    switch (prongType) {
    case 2:
        return &dsc_grappleprong1;
    case 3:
        return &dsc_grappleprong2;
    case 4:
        return &dsc_grappleprong3;
    default:
        return &dsc_grappleprong0;
    }
}

} // namespace

GrappleProng::GrappleProng(const char* n, geomdesc_t* description, dWorldID world, dSpaceID parentSpace,
                           const dReal* pos, float angle, int prongType)
    : DynamicWorldObj(n, description, world), collidedObject(nullptr) {
    // Unused geom slots stay null so the destructor can skip them.
    geoms[0] = geoms[1] = geoms[2] = nullptr;
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    dMatrix3 R;
    dRFromAxisAndAngle(R, 0, 0, 1, angle);
    dBodySetRotation(body, R);
    dMass m;
    dMassSetZero(&m);
    // Mass of a 0.05 x 0.05 x 0.15 box of density 8.
    dMassSetBox(&m, 8, 0.05, 0.05, 0.15);
    dBodySetMass(body, &m);

    // The broad jaws of types 3 and 4 are three and a half prongs wide.
    const dReal w = prongType >= 3 ? 3.5 * 0.05 + 0.013 : 0.05;
    const bool hooked = prongType == 2 || prongType == 3;
    struct Piece {
        dReal sx, sz, ox, oz, turn;
    };
    // Each piece gives a box size in x and z, an offset from the body, and a turn about the body's
    // Y axis. Only hooked types build the third piece.
    const Piece pieces[3] = {
        {0.05, 0.15, 0, 0.05, 0},
        {0.05, 0.1, -0.05, -0.05, kFingerTurn},
        {0.1, 0.05, -0.13, -0.04, kFingerTurn},
    };
    for (int i = 0; i < (hooked ? 3 : 2); ++i) {
        const Piece& p = pieces[i];
        geoms[i] = dCreateBox(parentSpace, p.sx, w, p.sz);
        dGeomSetBody(geoms[i], body);
        dGeomSetOffsetPosition(geoms[i], p.ox, 0, p.oz);
        if (p.turn != 0) {
            dMatrix3 T;
            dRFromAxisAndAngle(T, 0, 1, 0, p.turn);
            dGeomSetOffsetRotation(geoms[i], T);
        }
        collide_setup(geoms[i], this, CAT_PRONG, COLL_BODY);
    }
}

GrappleProng::~GrappleProng() {
    for (dGeomID& g : geoms)
        if (g) {
            dGeomDestroy(g);
            g = nullptr;
        }
}

void GrappleProng::update(float dt) {
    DynamicWorldObj::update(dt);
    collidedObject = nullptr;
}

Grapple::Grapple(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos, int prongType)
    : DynamicWorldObj(n, ringModel(prongType), world), activated(false), grappledObject(nullptr) {
    // The prongs' geoms go in this space. With cleanup 0, destroying the space leaves its geoms to
    // be destroyed by their owners.
    grappleSpace = dSimpleSpaceCreate(parentSpace);
    dSpaceSetCleanup(grappleSpace, 0);

    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    dMass m;
    dMassSetZero(&m);
    dMassSetSphere(&m, 1, 0.1);
    dBodySetMass(body, &m);
    dBodySetLinearDamping(body, 0.0025);
    dBodySetAngularDamping(body, 0.1);

    geom = dCreateCylinder(grappleSpace, 0.15, 0.2);
    dGeomSetBody(geom, body);
    dGeomSetOffsetPosition(geom, 0, 0, 0.15);
    collide_setup(geom, this, CAT_GRAPPLEBODY, COLL_GRAPPLEBODY);

    // Only type 4 may close past 0, down to -0.6283185 rad. Every type opens to 1.5707964 rad.
    minAngle = prongType == 4 ? -0.6283185f : 0.0f;
    maxAngle = 1.5707964f;
    const dReal r = prongType == 4 ? 0.17 : 0.15;
    const bool twoJaws = prongType >= 3;

    // Prongs sit at quarter turns around the ring. Two-jaw types keep only i = 0 and 2, on
    // opposite sides, and leave slots 1 and 3 null. Example i = 1: theta pi/2 puts the prong at
    // (x, y + r) with hinge axis (-1, 0, 0). That axis is tangent to the ring, so each prong
    // swings in and out radially.
    for (int i = 0; i < 4; ++i) {
        prongs[i] = nullptr;
        prongHinges[i] = nullptr;
        if (twoJaws && (i & 1))
            continue;
        const double theta = i * M_PI / 2;
        const double c = std::cos(theta), s = std::sin(theta);
        // The prong's centre is 0.1 below the ring, and its hinge is at ring height.
        const dReal ppos[3] = {pos[0] + r * c, pos[1] + r * s, pos[2] - 0.1};
        prongs[i] = new GrappleProng("prong", prongModel(prongType), world, grappleSpace, ppos, (float)theta, prongType);
        dJointID h = dJointCreateHinge(world, nullptr);
        prongHinges[i] = h;
        dJointAttach(h, body, prongs[i]->body);
        dJointSetHingeAnchor(h, pos[0] + r * c, pos[1] + r * s, pos[2]);
        dJointSetHingeAxis(h, -s, c, 0);
        setHingeStops(h, minAngle, maxAngle);
        dJointSetHingeParam(h, dParamCFM, 0.02);
        dJointSetHingeParam(h, dParamStopCFM, 0.02);
        dJointSetHingeParam(h, dParamStopERP, 0.6);
        dJointSetHingeParam(h, dParamFudgeFactor, 0.1);
        // A new hinge reads angle 0, so each prong starts held at 0.
        setMotorLock(true, i);
    }
}

Grapple::~Grapple() {
    // Deleting a null slot does nothing, so two-jaw grapples need no check here.
    for (GrappleProng*& p : prongs) {
        delete p;
        p = nullptr;
    }
    dGeomDestroy(geom);
    geom = nullptr;
}

void Grapple::draw(const rendercontext_t& rc) {
    DynamicWorldObj::draw(rc);
    for (GrappleProng* p : prongs)
        if (p)
            p->draw(rc);
}

void Grapple::drawShadow(const rendercontext_t& rc) {
    DynamicWorldObj::drawShadow(rc);
    for (GrappleProng* p : prongs)
        if (p)
            p->drawShadow(rc);
}

void Grapple::drawEdge(const rendercontext_t& rc) {
    DynamicWorldObj::drawEdge(rc);
    for (GrappleProng* p : prongs)
        if (p)
            p->drawEdge(rc);
}

// Locking sets both stops to the current angle, clamped into minAngle..maxAngle, and switches the
// motor off. Unlocking reopens the full range. Slots without a prong are skipped.
void Grapple::setMotorLock(bool locked, int index) {
    dJointID h = prongHinges[index];
    if (!h)
        return;
    dReal a = dJointGetHingeAngle(h);
    a = std::fmax((dReal)minAngle, std::fmin((dReal)maxAngle, a));
    if (locked) {
        // Held by its stops, not by its motor.
        setHingeStops(h, a, a);
        dJointSetHingeParam(h, dParamFMax, 0);
    } else {
        setHingeStops(h, minAngle, maxAngle);
    }
}

// Every prong gets the same velocity with a small force limit of 0.1. A setting below 0.001 in
// size then locks each hinge, which also sets FMax back to 0.
void Grapple::setMotor(float setting) {
    for (int i = 0; i < 4; ++i) {
        if (!prongHinges[i])
            continue;
        dJointSetHingeParam(prongHinges[i], dParamVel, setting);
        dJointSetHingeParam(prongHinges[i], dParamFMax, 0.1);
        setMotorLock(std::fabs(setting) < 0.001f, i);
    }
}

void Grapple::setActivated(bool a) {
    activated = a;
    if (a) {
        // The prongs follow through their joints.
        dBodyEnable(body);
    } else {
        dBodyDisable(body);
        for (GrappleProng* p : prongs)
            if (p)
                dBodyDisable(p->body);
    }
}

void Grapple::update(float dt) {
    // Held means: every prong's last contact of the frame was with the same object.
    const DynamicWorldObj* gripped = prongs[0] ? prongs[0]->collidedObject : nullptr;
    for (int i = 1; i < 4; ++i) {
        if (prongs[i] && prongs[i]->collidedObject != gripped) {
            gripped = nullptr;
            break;
        }
    }
    DynamicWorldObj* grippedObject = const_cast<DynamicWorldObj*>(gripped);
    // A held object is released only when the grip moves away from it. setGrip(true) is repeated
    // every frame while the grip lasts.
    if (grappledObject && grappledObject != grippedObject)
        grappledObject->setGrip(false);
    grappledObject = grippedObject;
    if (grippedObject)
        grippedObject->setGrip(true);
    // Prongs update after the comparison, because their update clears collidedObject.
    for (GrappleProng* p : prongs)
        if (p)
            p->update(dt);
    DynamicWorldObj::update(dt);
}
