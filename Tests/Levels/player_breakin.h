// Fixture and test player for the break-in levels (lockdown, luxor). The
// player posts only what a player's controls post (pedal, wheel and the five
// crane levers) and decides from what a player sees: object poses, the
// crane's joint angles and the grapple's hold. Each controller does one frame
// of work per call and says whether its target is reached.
#pragma once

#include <ode/ode.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "boxobj.h"
#include "geomdb.h"
#include "levelkit.h"
#include "glfixture.h"
#include "grapple.h"
#include "nfy.h"
#include "truckobj.h"
#include "wld.h"
#include "wldlevel.h"

namespace breakin {

using levelkit::clampd;
using levelkit::Controls;
using levelkit::finite;
using levelkit::wrap;

// Every "endGame" message the running world posts.
struct Ending {
    static int& count() {
        static int n = 0;
        return n;
    }
    static int& win() {
        static int w = -1;
        return w;
    }
    static void cb(const char* msg) {
        ++count();
        win() = nfy_int(msg, "win");
    }
};

class LevelFixture : public GLTest {
  protected:
    void startLevel(int nr) {
        Ending::count() = 0;
        Ending::win() = -1;
        if (!observing) {
            nfy_obs_add("endGame", Ending::cb);
            observing = true;
        }
        geomdb_clear();
        wld_create(nr);
        truck = wld_truck();
    }
    void restart(int nr) {
        stopLevel();
        startLevel(nr);
    }
    void stopLevel() {
        if (!wld_created)
            return;
        // let go of every control, as a player leaving the level would
        for (const char* m : {"accelcontrol setting=0", "steer setting=0", "cranecontrol tag=rotate setting=0",
                              "cranecontrol tag=elevate setting=0", "cranecontrol tag=bend setting=0",
                              "cranecontrol tag=extend setting=0", "cranecontrol tag=grapple setting=0"})
            nfy_msg(m);
        wld_destroy();
        truck = nullptr;
    }
    void TearDown() override {
        stopLevel();
        if (observing)
            nfy_obs_rmv("endGame", Ending::cb);
        observing = false;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            wld_update(1 / 60.0f, true);
    }
    int find(const char* name, DynamicWorldObj** out, int max) {
        int n = 0;
        for (int i = 0; i < wld_objectCount() && n < max; ++i)
            if (std::strcmp(wld_object(i)->name, name) == 0)
                out[n++] = wld_object(i);
        return n;
    }
    // Places a body at p with a yaw about Z, at rest, and wakes it.
    static void place(DynamicWorldObj* o, double x, double y, double z, double yaw = 0) {
        dBodySetPosition(o->body, x, y, z);
        dMatrix3 r;
        dRFromAxisAndAngle(r, 0, 0, 1, yaw);
        dBodySetRotation(o->body, r);
        dBodySetLinearVel(o->body, 0, 0, 0);
        dBodySetAngularVel(o->body, 0, 0, 0);
        dBodyEnable(o->body);
    }

    // Every body of the truck (chassis, wheels, crane, grapple), found through its joints.
    int truckBodies(dBodyID* out, int max) {
        int n = 0;
        out[n++] = truck->body;
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < dBodyGetNumJoints(out[i]); ++k) {
                dJointID j = dBodyGetJoint(out[i], k);
                if (dJointGetType(j) == dJointTypeContact)
                    continue;
                for (int e = 0; e < 2; ++e) {
                    dBodyID b = dJointGetBody(j, e);
                    bool seen = !b;
                    for (int m = 0; m < n && !seen; ++m)
                        seen = out[m] == b;
                    if (!seen && n < max)
                        out[n++] = b;
                }
            }
        return n;
    }
    // Moves the whole truck by (dx, dy, dz), as it stands, at rest.
    void shiftTruck(double dx, double dy, double dz) {
        dBodyID bodies[32];
        const int n = truckBodies(bodies, 32);
        for (int i = 0; i < n; ++i) {
            const dReal* p = dBodyGetPosition(bodies[i]);
            dBodySetPosition(bodies[i], p[0] + dx, p[1] + dy, p[2] + dz);
            dBodySetLinearVel(bodies[i], 0, 0, 0);
            dBodySetAngularVel(bodies[i], 0, 0, 0);
            dBodyEnable(bodies[i]);
        }
    }

    TruckObj* truck = nullptr;
    bool observing = false;
};

// Driving along straight lines with the pedal and the wheel.
class Driver {
  public:
    Driver(Controls& c, TruckObj* t) : ctl(c), truck(t) {}

    double heading() const { return std::atan2(truck->fwd().y, truck->fwd().x); }
    double speed() const { return truck->lvel().dotProduct(truck->fwd()); }

    // One frame of driving along the line through (x, y) with heading h
    // (forwards or backwards) until the chassis centre's distance along the
    // line reaches the point; true once stopped there.
    bool alongLine(double x, double y, double h, bool reverse, double cruise = 0.5, double tol = 0.03) {
        const vec3_t p = truck->pos();
        const double cx = std::cos(h), cy = std::sin(h);
        const double along = (x - p.x) * cx + (y - p.y) * cy; // remaining, signed
        const double side = -(p.x - x) * cy + (p.y - y) * cx; // left of the line > 0
        const double herr = wrap(heading() - h);
        // back onto the line: forwards by pointing the nose at it; backwards by
        // pointing the nose away from it (positive wheel turns right)
        const double steer = reverse ? 2.0 * side - 2.0 * herr : 2.0 * side + 1.3 * herr;
        ctl.wheel(steer);
        const double remaining = reverse ? -along : along;
        if (remaining <= tol)
            return stop();
        const double want = std::min(cruise, 0.08 + 0.9 * remaining);
        drive(reverse ? -want : want);
        return false;
    }

    // Speed control with the one pedal: throttle, brake, reverse after a stop.
    void drive(double want) {
        const double v = speed();
        if (want > 0) {
            if (v < -0.05)
                ctl.pedal(0.5);
            else
                ctl.pedal(clampd(want / 2.4 + 1.5 * (want - v), 0.02, 1));
        } else {
            if (v > 0.05)
                ctl.pedal(-0.5);
            else
                ctl.pedal(clampd(want / 2.4 + 1.5 * (want - v), -1, -0.02));
        }
    }

    // Brakes to a standstill: the brake only while fast, since braking below
    // 0.2 m/s for 0.15 s engages reverse; the last bit is left to coasting.
    bool stop() {
        const double v = speed();
        if (std::fabs(v) > 0.2) {
            ctl.pedal(v > 0 ? -0.4 : 0.4);
            return false;
        }
        ctl.pedal(0);
        return std::fabs(v) < 0.01;
    }

  private:
    Controls& ctl;
    TruckObj* truck;
};

// The crane from the operator's seat: joint angles read off the joints, each
// lever a servo towards a target, and a solver from a grapple position to
// joint targets.
class CraneOp {
  public:
    CraneOp(Controls& c, TruckObj* t) : ctl(c), truck(t) {}

    Crane* crane() const { return truck->crane; }
    double elevation() const { return dJointGetHingeAngle(crane()->beamJoints[0]); }
    double bend() const { return dJointGetHingeAngle(crane()->beamJoints[1]); }
    double extension() const { return dJointGetSliderPosition(crane()->beamJoints[2]); }
    double yaw() const {
        const vec3_t f = crane()->beams[0]->fwd();
        return std::atan2(f.y, f.x);
    }
    vec3_t pivot() const {
        dVector3 a;
        dJointGetHingeAnchor(crane()->beamJoints[0], a);
        return vec3_t((float)a[0], (float)a[1], (float)a[2]);
    }
    vec3_t tip() const {
        dVector3 a;
        dJointGetHingeAnchor(crane()->grappleJoint, a);
        return vec3_t((float)a[0], (float)a[1], (float)a[2]);
    }
    vec3_t ring() const { return crane()->grapple->pos(); }
    double jaw() const { return dJointGetHingeAngle(crane()->grapple->prongHinges[0]); }
    DynamicWorldObj* held() const { return crane()->grappledObject(); }

    bool elevateTo(double a, double tol = 0.008) { return ratchet(Controls::ELEVATE, a - elevation(), tol); }
    bool bendTo(double a, double tol = 0.008) { return ratchet(Controls::BEND, a - bend(), tol); }
    bool extendTo(double x, double tol = 0.004) { return servo(Controls::EXTEND, x - extension(), 6, tol, 0.04); }
    // the rotate lever turns the turret clockwise seen from above; turned
    // gently, so that a load does not swing out of the grapple
    bool rotateTo(double worldYaw, double tol = 0.006) {
        return servo(Controls::ROTATE, wrap(worldYaw - yaw()), -4, tol, 0.05, 0.35);
    }
    bool jawTo(double a, double tol = 0.03) { return servo(Controls::GRAPPLE, a - jaw(), 2.5, tol, 0.15); }
    // Closes the jaws with a steady lever (they stop on what they hold).
    void squeeze(double s = -0.5) { ctl.lever(Controls::GRAPPLE, s); }

    // Joint targets that put the grapple's hinge at horizontal distance r and
    // height h from the elevation pivot, with the elevation nearest prefElev.
    static bool solve(double r, double h, double prefElev, double& elev, double& bnd, double& ext) {
        bool found = false;
        double best = 1e9;
        for (int i = 0; i <= 500; ++i) {
            const double a = 1.25 * i / 500;
            const double bx = r - 0.6 * std::cos(a), bz = h - 0.6 * std::sin(a);
            const double s = std::hypot(bx, bz) - 0.65;
            const double b = wrap(std::atan2(bz, bx) - a);
            if (s < 0.06 || s > 0.78 || b > -0.01 || b < -2.15)
                continue;
            const double cost = std::fabs(a - prefElev);
            if (cost < best) {
                best = cost;
                elev = a;
                bnd = b;
                ext = s;
                found = true;
            }
        }
        return found;
    }

    // One frame of moving the ring (hanging 0.2 below the grapple's hinge) to
    // world point p. True when the joints are on target (tol scales the
    // tolerances).
    bool ringTo(const vec3_t& p, double prefElev, double tol = 1.0) {
        const vec3_t c = crane()->pos(); // on the turntable's axis
        const double wantYaw = std::atan2(p.y - c.y, p.x - c.x);
        const bool yo = rotateTo(wantYaw, 0.006 * tol);
        const vec3_t pv = pivot();
        const double r = std::hypot(p.x - pv.x, p.y - pv.y), h = p.z + 0.2 - pv.z;
        double e = 0, b = 0, x = 0;
        if (!solve(r, h, prefElev, e, b, x)) {
            hold();
            return false;
        }
        const bool eo = elevateTo(e, 0.008 * tol), bo = bendTo(b, 0.008 * tol), xo = extendTo(x, 0.004 * tol);
        return yo && eo && bo && xo;
    }

    // One frame of bringing the ring to p within tol, closing the loop on
    // where it really hangs. The ring swings a little on its hinge, so its
    // position is averaged; once the joints are on target and the swing is
    // small for a moment, the remaining error of the average shifts the aim.
    // While tracking a moving target the horizontal error nudges the aim
    // gently all along.
    bool ringAt(const vec3_t& p, double prefElev, double tol = 0.015, bool tracking = false) {
        const vec3_t r = ring();
        avg = avg + (r - avg) * 0.08f;
        const vec3_t err = p - avg;
        if (tracking) {
            fix.x += 0.03f * (p.x - r.x);
            fix.y += 0.03f * (p.y - r.y);
            limitFix();
        }
        const bool there = ringTo(p + fix, prefElev);
        steady = (there && (r - avg).length() < 0.015f) ? steady + 1 : 0;
        if (steady < 30)
            return false;
        if (err.length() < tol)
            return true;
        fix = fix + err * 0.8f;
        limitFix();
        steady = 0;
        for (bool& b : settled)
            b = false; // the levers act on the corrected aim
        return false;
    }
    void resetAim() { fix = vec3_t(); }
    void limitFix() {
        const float l = fix.length();
        if (l > 0.12f)
            fix = fix * (0.12f / l);
    }

    void hold() {
        for (int i = 0; i < 4; ++i)
            ctl.lever(i, 0);
    }

  private:
    // A lever that has brought its joint within tol rests until the error
    // grows past twice that: no hunting about the target.
    bool settledAt(int lever, double err, double tol) {
        if (std::fabs(err) < (settled[lever] ? 2 * tol : tol)) {
            settled[lever] = true;
            ctl.lever(lever, 0);
            return true;
        }
        settled[lever] = false;
        return false;
    }

    // Elevation and bend motors are soft: a small lever upwards cannot carry
    // the load and the ratchet follows it down. So: a firm lever to raise,
    // a light one to lower (the load helps), nothing once there.
    bool ratchet(int lever, double err, double tol) {
        if (settledAt(lever, err, tol))
            return true;
        ctl.lever(lever, err > 0 ? clampd(0.45 + 4 * err, 0.45, 1) : clampd(-0.05 + 3 * err, -1, -0.05));
        return false;
    }

    bool servo(int lever, double err, double gain, double tol, double minLever, double maxLever = 1) {
        if (settledAt(lever, err, tol))
            return true;
        double s = clampd(gain * err, -maxLever, maxLever);
        if (std::fabs(s) < minLever)
            s = s < 0 ? -minLever : minLever;
        ctl.lever(lever, s);
        return false;
    }

    Controls& ctl;
    TruckObj* truck;
    vec3_t fix, avg;
    int steady = 0;
    bool settled[5] = {false, false, false, false, false};
};

} // namespace breakin
