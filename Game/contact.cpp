/*
 * Turns each pair of touching ODE geoms into contact joints whose surface is chosen from the
 * pair's combined category bits. contact_setContext must supply the world, the joint group and the
 * driven vehicle before any collision runs. contact_nearCallback is handed to the broad phase; it
 * descends into sub-spaces and passes each geom pair to geomPair. geomPair builds up to
 * CONTACT_MAX_PER_PAIR contacts, sets their friction, slip or belt motion, shows each to the
 * optional observer and attaches the joint. It notifies both objects once per contact.
 */
#include "contact.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "collide.h"
#include "grapple.h"
#include "jjassert.h"
#include "vehicleobj.h"

namespace {
// These pointers are set only through contact_setContext and are read on every contact.
dWorldID world = nullptr;
dJointGroupID contactgroup = nullptr;
VehicleObj* objectOfInterest = nullptr;
void (*observer)(const dContact&, dGeomID, dGeomID) = nullptr;

// Friction pyramids in both directions (not the normal-force variant).
const int COMMON_MODE = dContactApprox1_1 | dContactApprox1_2 | dContactSoftERP | dContactSoftCFM;
const int ROLLING_MODE = COMMON_MODE | dContactMu2 | dContactFDir1 | dContactSlip1 | dContactSlip2;
const int CONVEYER_MODE = COMMON_MODE | dContactMu2 | dContactFDir1 | dContactMotion1;

// A geom without a body, such as terrain, counts as asleep.
bool asleep(dBodyID b) { return !b || !dBodyIsEnabled(b); }

void geomPair(dGeomID o1, dGeomID o2) {
    // Nothing awake on either side: a contact would be ignored by the step anyway.
    if (asleep(dGeomGetBody(o1)) && asleep(dGeomGetBody(o2)))
        return;
    dContact contact[CONTACT_MAX_PER_PAIR];
    // The stride lets ODE write each contact's geometry straight into the dContact array.
    const int n = dCollide(o1, o2, CONTACT_MAX_PER_PAIR, &contact[0].geom, sizeof(dContact));
    if (n <= 0)
        return;
    WorldObj* wo1 = (WorldObj*)dGeomGetData(o1);
    WorldObj* wo2 = (WorldObj*)dGeomGetData(o2);
    JJ_ASSERT(wo1);
    JJ_ASSERT(wo2);
    // ORing the two categories lets one test ask whether either side is, for example, a tyre.
    const unsigned long b1 = dGeomGetCategoryBits(o1), b2 = dGeomGetCategoryBits(o2), b = b1 | b2;
    const bool is_terr = b & CAT_TERRAIN, is_cran = b & CAT_CRANE, is_grap = b & CAT_PRONG,
               is_cvyr = b & CAT_CONVEYER, is_skid = b & CAT_SKID, is_trac = b & CAT_TRACK, is_tyre = b & CAT_TYRE,
               is_hook = b & CAT_HOOK, is_blad = b & CAT_BLADE, is_truc = b & CAT_VEHICLE;

    // Only the driven vehicle's wheels roll with direction-dependent friction.
    float wheel_vel = 0;
    dVector3 wheel_dir = {0, 0, 0, 0}, track_dir = {0, 0, 0, 0};
    bool got_wheel_dir = false, got_track_dir = false;
    if (objectOfInterest) {
        for (dGeomID g : {o1, o2}) {
            if (!objectOfInterest->isWheelGeometry(g, &wheel_vel))
                continue;
            // ODE rotations are row-major 3x4, so indices 2, 6 and 10 are the geom's local z axis
            // and 1, 5 and 9 its local y axis.
            const dReal* R = dGeomGetRotation(g);
            if (is_trac) {
                track_dir[0] = R[1];
                track_dir[1] = R[5];
                track_dir[2] = R[9];
                got_track_dir = true;
            } else {
                wheel_dir[0] = R[2];
                wheel_dir[1] = R[6];
                wheel_dir[2] = R[10];
                got_wheel_dir = true;
            }
        }
    }
    // Reshapes the speed as 0.2v² + 0.8v: 0.5 becomes 0.45, 1 stays 1 and 2 becomes 2.4. Tracks
    // keep the raw value.
    if (got_wheel_dir)
        wheel_vel = 0.2f * wheel_vel * wheel_vel + 0.8f * wheel_vel;

    const bool bothBodies = dGeomGetBody(o1) && dGeomGetBody(o2);
    for (int i = 0; i < n; ++i) {
        dContact& c = contact[i];
        dSurfaceParameters& s = c.surface;
        // Only the surface is cleared; the contact geometry from dCollide is kept.
        memset(&s, 0, sizeof(s));
        s.soft_erp = 0.5;
        s.soft_cfm = 0.03;
        const dReal* nrm = c.geom.normal;
        if (got_wheel_dir && (is_tyre || is_skid)) {
            const dReal along = nrm[0] * wheel_dir[0] + nrm[1] * wheel_dir[1] + nrm[2] * wheel_dir[2];
            // |normal · axis| < 0.5 means the normal is more than 60° from the axis, so the
            // contact is on the tread.
            if (std::fabs(along) < 0.5) {
                // On the tread: roll along wheel_dir x normal.
                dVector3 f = {wheel_dir[1] * nrm[2] - wheel_dir[2] * nrm[1],
                              wheel_dir[2] * nrm[0] - wheel_dir[0] * nrm[2],
                              wheel_dir[0] * nrm[1] - wheel_dir[1] * nrm[0], 0};
                const dReal l = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
                // A zero cross product leaves fdir1 unset, so the division is skipped.
                if (l > 0)
                    for (int k = 0; k < 3; ++k)
                        c.fdir1[k] = f[k] / l;
                s.mode = ROLLING_MODE;
                s.mu = 10;
                s.mu2 = 50;
                // Slip grows with wheel speed; below 0.03 it stays at the value that speed would
                // give (0.02 × 0.03 = 0.0006). For example a speed of 1 gives 0.02 and 0.04.
                if (wheel_vel >= 0.03f) {
                    s.slip1 = 0.02 * wheel_vel;
                    s.slip2 = 0.04 * wheel_vel;
                } else {
                    s.slip1 = 0.0006;
                    s.slip2 = 0.0012;
                }
                // Skids override the speed-based slip with a fixed, much larger slip and lower
                // sideways friction.
                if (is_skid) {
                    s.slip1 = 0.5;
                    s.slip2 = 1.0;
                    s.mu2 = 10;
                }
            } else {
                // On the flank: frictionless unless the vehicle lies on its side.
                s.mode = COMMON_MODE;
                // An axis within about 37° of vertical means the wheel lies flat, so its flank
                // gets some grip.
                s.mu = std::fabs(wheel_dir[2]) > 0.8 ? 0.4 : 0;
            }
        } else if (is_cvyr) {
            // The belt drives objects at 0.8 along world +x, with little friction across that
            // direction.
            s.mode = CONVEYER_MODE;
            s.mu = 1.0;
            s.mu2 = 0.1;
            s.motion1 = 0.8;
            c.fdir1[0] = 1;
            c.fdir1[1] = 0;
            c.fdir1[2] = 0;
        } else if (is_grap && !is_terr) {
            s.mode = COMMON_MODE;
            s.mu = dInfinity;
            s.soft_erp = 0.3;
            s.soft_cfm = 0.1;
            // The prong side is chosen by which geom's own bits hold CAT_PRONG.
            WorldObj* grapl = (b1 & CAT_PRONG) ? wo1 : wo2;
            WorldObj* other = (b1 & CAT_PRONG) ? wo2 : wo1;
            if (is_cran) {
                s.mu = 0; // prongs slide freely on the crane
            } else if (strcmp(grapl->name, "prong") == 0) {
                // Records what the prong touched; the other object is stored as null when it is
                // not a DynamicWorldObj.
                if (GrappleProng* prong = dynamic_cast<GrappleProng*>(grapl))
                    prong->collidedObject = dynamic_cast<DynamicWorldObj*>(other);
            }
        } else if (is_trac) {
            s.mode = COMMON_MODE;
            s.mu = 0;
            s.soft_erp = 0.92;
            s.soft_cfm = 0.03;
            const dReal along = nrm[0] * track_dir[0] + nrm[1] * track_dir[1] + nrm[2] * track_dir[2];
            // Vehicle contacts and contacts off the tread keep the frictionless track surface.
            if (!is_truc && got_track_dir && std::fabs(along) < 0.5) {
                s.slip2 = 0.2 * wheel_vel;
                s.slip1 = 0.14 * wheel_vel;
                s.mode = ROLLING_MODE;
                s.mu = s.mu2 = dInfinity;
                dVector3 f = {track_dir[1] * nrm[2] - track_dir[2] * nrm[1],
                              track_dir[2] * nrm[0] - track_dir[0] * nrm[2],
                              track_dir[0] * nrm[1] - track_dir[1] * nrm[0], 0};
                const dReal l = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
                if (l > 0)
                    for (int k = 0; k < 3; ++k)
                        c.fdir1[k] = f[k] / l;
            }
        } else if (is_hook) {
            s.mode = COMMON_MODE;
            s.mu = 0;
        } else if (is_blad) {
            // No rotor in this game: blades get a plain rough surface.
            s.mode = COMMON_MODE;
            s.mu = 10;
        } else {
            s.mode = COMMON_MODE;
            s.mu = 10;
        }
        // Bodies are read from the contact's own geoms. At least one side must be dynamic for the
        // joint to attach to something.
        dBodyID bd1 = dGeomGetBody(c.geom.g1), bd2 = dGeomGetBody(c.geom.g2);
        JJ_ASSERT(bd1 || bd2);
        // The observer sees the final surface before the joint copies it.
        if (observer)
            observer(c, o1, o2);
        dJointID j = dJointCreateContact(world, contactgroup, &c);
        dJointAttach(j, bd1, bd2);
        // Called once per contact, so a pair with several contact points notifies both objects
        // several times.
        if (bothBodies) {
            wo1->collidedWith(wo2);
            wo2->collidedWith(wo1);
        }
    }
}
} // namespace

// Must be called before the first collision pass; all later joints go into `group` in world `w`.
void contact_setContext(dWorldID w, dJointGroupID group, VehicleObj* ooi) {
    world = w;
    contactgroup = group;
    objectOfInterest = ooi;
}

void contact_setObserver(void (*obs)(const dContact&, dGeomID, dGeomID)) { observer = obs; }

// Spaces are split with dSpaceCollide2, which calls back here for each pair of children, so nested
// spaces recurse until two plain geoms meet.
void contact_nearCallback(void* data, dGeomID o1, dGeomID o2) {
    JJ_ASSERT(o1);
    JJ_ASSERT(o2);
    if (dGeomIsSpace(o1) || dGeomIsSpace(o2)) {
        // Geoms inside one sub-space never meet each other: only across.
        dSpaceCollide2(o1, o2, data, contact_nearCallback);
        return;
    }
    geomPair(o1, o2);
}
