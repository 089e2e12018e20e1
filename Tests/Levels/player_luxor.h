// Fixture and test player for luxor. The player posts only what a player's
// controls post (pedal, wheel, the five crane levers) and decides from what a
// player sees: object poses, the crane's joint angles and the grapple's hold.
// Each controller does one frame of work per call and says when it is done.
#pragma once

#include <gtest/gtest.h>
#include <ode/ode.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

#include "boxobj.h"
#include "crane.h"
#include "geomdb.h"
#include "glfixture.h"
#include "grapple.h"
#include "nfy.h"
#include "truckobj.h"
#include "wld.h"
#include "wldlevel.h"

namespace luxor {

inline double clampd(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

inline double wrap(double a) {
    while (a > M_PI)
        a -= 2 * M_PI;
    while (a < -M_PI)
        a += 2 * M_PI;
    return a;
}

inline bool finite(const vec3_t& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Every "endGame" the running world posts.
struct Endings {
    static int& count() {
        static int n = 0;
        return n;
    }
    static int& win() {
        static int w = -1;
        return w;
    }
    static int& level() {
        static int l = -1;
        return l;
    }
    static void cb(const char* msg) {
        ++count();
        win() = nfy_int(msg, "win");
        level() = nfy_int(msg, "level");
    }
    static void reset() { count() = 0, win() = -1, level() = -1; }
};

class LuxorFixture : public GLTest {
  protected:
    void SetUp() override {
        nfy_obs_add("endGame", Endings::cb);
        start();
    }
    void TearDown() override {
        stop();
        nfy_obs_rmv("endGame", Endings::cb);
    }
    void start() {
        Endings::reset();
        geomdb_clear();
        wld_create(9);
        truck = wld_truck();
        nCoffins = nSeals = 0;
        for (int i = 0; i < wld_objectCount(); ++i) {
            DynamicWorldObj* o = wld_object(i);
            if (std::strcmp(o->name, "coffin") == 0 && nCoffins < 2)
                coffins[nCoffins++] = o;
            if (std::strcmp(o->name, "tombseal") == 0 && nSeals < 1)
                seal = o, ++nSeals;
        }
    }
    void stop() {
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
    void restart() {
        stop();
        start();
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            wld_update(1 / 60.0f, true);
    }
    // Puts an object's body at (x, y, z) turned by yaw about Z, at rest.
    static void place(DynamicWorldObj* o, double x, double y, double z, double yaw = 0) {
        dBodySetPosition(o->body, x, y, z);
        dMatrix3 r;
        dRFromAxisAndAngle(r, 0, 0, 1, yaw);
        dBodySetRotation(o->body, r);
        dBodySetLinearVel(o->body, 0, 0, 0);
        dBodySetAngularVel(o->body, 0, 0, 0);
        dBodyEnable(o->body);
    }
    // Moves every body of the truck (found through its joints) by d, at rest.
    void shiftTruck(double dx, double dy, double dz) {
        dBodyID b[32];
        int n = 0;
        b[n++] = truck->body;
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < dBodyGetNumJoints(b[i]); ++k) {
                dJointID j = dBodyGetJoint(b[i], k);
                if (dJointGetType(j) == dJointTypeContact)
                    continue;
                for (int e = 0; e < 2; ++e) {
                    dBodyID o = dJointGetBody(j, e);
                    bool seen = !o;
                    for (int m = 0; m < n && !seen; ++m)
                        seen = b[m] == o;
                    if (!seen && n < 32)
                        b[n++] = o;
                }
            }
        for (int i = 0; i < n; ++i) {
            const dReal* p = dBodyGetPosition(b[i]);
            dBodySetPosition(b[i], p[0] + dx, p[1] + dy, p[2] + dz);
            dBodySetLinearVel(b[i], 0, 0, 0);
            dBodySetAngularVel(b[i], 0, 0, 0);
            dBodyEnable(b[i]);
        }
    }

    TruckObj* truck = nullptr;
    DynamicWorldObj* coffins[2] = {nullptr, nullptr};
    DynamicWorldObj* seal = nullptr;
    int nCoffins = 0, nSeals = 0;
};

// The controls as the HUD and the input mapping post them; a control left
// where it is posts nothing, as a resting hand does.
class Controls {
  public:
    enum { ROTATE, ELEVATE, BEND, EXTEND, GRAPPLE };
    void pedal(double s) { post("accelcontrol setting=%f", nullptr, s, last[5]); }
    void wheel(double s) { post("steer setting=%f", nullptr, s, last[6]); }
    void lever(int i, double s) { post("cranecontrol tag=%s setting=%f", tag(i), s, last[i]); }
    void releaseAll() {
        for (int i = 0; i < 5; ++i)
            lever(i, 0);
        pedal(0);
        wheel(0);
    }
    static const char* tag(int i) {
        static const char* tags[5] = {"rotate", "elevate", "bend", "extend", "grapple"};
        return tags[i];
    }

    double setting(int i) const { return last[i]; }

  private:
    void post(const char* fmt, const char* t, double s, double& prev) {
        s = clampd(s, -1, 1);
        if (std::fabs(s) < 0.002)
            s = 0;
        if (s == prev)
            return;
        prev = s;
        char msg[96];
        if (t)
            snprintf(msg, sizeof(msg), fmt, t, s);
        else
            snprintf(msg, sizeof(msg), fmt, s);
        nfy_msg(msg);
        if (script && clock)
            fprintf(script, "%d msg %s\n", *clock, msg);
    }
    double last[7] = {0, 0, 0, 0, 0, 0, 0};

  public:
    // Optionally every message goes to a runner script, stamped with *clock.
    FILE* script = nullptr;
    const int* clock = nullptr;
};

// Driving along straight lines with the one pedal and the wheel.
class Driver {
  public:
    Driver(Controls& c, TruckObj* t) : ctl(c), truck(t) {}

    double heading() const { return std::atan2(truck->fwd().y, truck->fwd().x); }
    double speed() const { return truck->lvel().dotProduct(truck->fwd()); }

    // One frame of driving along the line through (x, y) with heading h until
    // the chassis centre reaches the point's station on it; true once stopped.
    bool alongLine(double x, double y, double h, bool reverse, double cruise = 0.5, double tol = 0.02) {
        const vec3_t p = truck->pos();
        const double cx = std::cos(h), cy = std::sin(h);
        const double along = (x - p.x) * cx + (y - p.y) * cy;
        const double side = -(p.x - x) * cy + (p.y - y) * cx; // left of the line > 0
        const double herr = wrap(heading() - h);
        // positive wheel turns right; backwards the nose points away from the line
        ctl.wheel(reverse ? 2.0 * side - 2.0 * herr : 2.0 * side + 1.3 * herr);
        const double remaining = reverse ? -along : along;
        if (remaining <= tol)
            return stop();
        const double want = std::min(cruise, 0.06 + 0.8 * remaining);
        drive(reverse ? -want : want);
        return false;
    }

    // Towards point (x, y), nose first, steering straight at it; true once within tol.
    bool toPoint(double x, double y, double cruise = 0.6, double tol = 0.3) {
        const vec3_t p = truck->pos();
        const double d = std::hypot(x - p.x, y - p.y);
        ctl.wheel(-2.0 * wrap(std::atan2(y - p.y, x - p.x) - heading()));
        if (d < tol)
            return true;
        drive(cruise);
        return false;
    }

    // Speed control with the one pedal: throttle, brake, reverse after a stop.
    void drive(double want) {
        const double v = speed();
        if (want > 0)
            ctl.pedal(v < -0.05 ? 0.5 : clampd(want / 2.4 + 1.5 * (want - v), 0.02, 1));
        else
            ctl.pedal(v > 0.05 ? -0.5 : clampd(want / 2.4 + 1.5 * (want - v), -1, -0.02));
    }

    // Brakes to a standstill: the brake only while fast (a held brake at a
    // stop engages reverse), the rest is left to coasting.
    bool stop() {
        const double v = speed();
        if (std::fabs(v) > 0.15) {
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
// lever a servo towards a target, and a solver from a tip position to joint
// targets.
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
    vec3_t pivot() const { return anchor(crane()->beamJoints[0]); }
    vec3_t axis() const { return crane()->pos(); } // on the turntable's axis
    vec3_t tip() const { return anchor(crane()->grappleJoint); }
    vec3_t ring() const { return crane()->grapple->pos(); }
    double jaw() const { return dJointGetHingeAngle(crane()->grapple->prongHinges[0]); }
    DynamicWorldObj* held() const { return crane()->grappledObject(); }

    // Elevation and bend motors are soft: raising needs a firm lever, lowering
    // a light one (the load helps); the ratchet holds them when let go.
    bool elevateTo(double a, double tol = 0.008) { return ratchet(Controls::ELEVATE, a - elevation(), tol); }
    bool bendTo(double a, double tol = 0.008) { return ratchet(Controls::BEND, a - bend(), tol); }
    bool extendTo(double x, double tol = 0.004) { return servo(Controls::EXTEND, x - extension(), 6, tol, 0.04); }
    // the rotate lever turns the turret clockwise seen from above
    bool rotateTo(double worldYaw, double tol = 0.005) {
        const double err = wrap(worldYaw - yaw());
        if (settledAt(Controls::ROTATE, err, tol)) {
            rotLever = 0;
            return true;
        }
        // a gentle hand: a load at the tip must not be flung about
        double s = clampd(-rotGain * err, -maxRotate, maxRotate);
        if (std::fabs(s) < 0.04)
            s = s < 0 ? -0.04 : 0.04;
        rotLever = clampd(s, rotLever - rotSlew, rotLever + rotSlew);
        ctl.lever(Controls::ROTATE, rotLever);
        return false;
    }
    double maxRotate = 1.0, rotGain = 3, rotSlew = 0.02;
    bool jawTo(double a, double tol = 0.03) { return servo(Controls::GRAPPLE, a - jaw(), 2.5, tol, 0.2); }
    void squeeze() { ctl.lever(Controls::GRAPPLE, squeezeLever); }
    double squeezeLever = -0.5;

    // Joint targets putting the grapple's hinge at horizontal distance r and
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
                best = cost, elev = a, bnd = b, ext = s;
                found = true;
            }
        }
        return found;
    }

    // One frame of moving the grapple's hinge to world point p (yaw taken
    // from the turntable's axis). True when every joint is on its target.
    bool tipTo(const vec3_t& p, double prefElev, double tol = 1.0) {
        const vec3_t c = axis();
        const bool yo = rotateTo(std::atan2(p.y - c.y, p.x - c.x), 0.005 * tol);
        const vec3_t pv = pivot();
        const double r = std::hypot(p.x - pv.x, p.y - pv.y);
        // out of reach above: as high as the crane goes there
        const double h = std::min((double)(p.z - pv.z), std::sqrt(std::max(0.0, 1.98 * 1.98 - r * r)));
        double e = 0, b = 0, x = 0;
        if (!solve(r, h, prefElev, e, b, x)) {
            for (int i = Controls::ELEVATE; i <= Controls::EXTEND; ++i)
                ctl.lever(i, 0);
            return false;
        }
        const bool eo = elevateTo(e, 0.008 * tol), bo = bendTo(b, 0.008 * tol), xo = extendTo(x, 0.004 * tol);
        return yo && eo && bo && xo;
    }

    void hold() {
        for (int i = 0; i < 4; ++i)
            ctl.lever(i, 0);
        for (int i = 0; i < 4; ++i)
            settled[i] = false;
        rotLever = 0;
    }

  private:
    static vec3_t anchor(dJointID j) {
        dVector3 a;
        dJointGetHingeAnchor(j, a);
        return vec3_t((float)a[0], (float)a[1], (float)a[2]);
    }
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
    bool ratchet(int lever, double err, double tol) {
        if (settledAt(lever, err, tol))
            return true;
        // the motor's force grows with the lever: raising a load needs it near full
        ctl.lever(lever, err > 0 ? (err > 0.02 ? 1.0 : 0.8) : clampd(-0.05 + 3 * err, -1, -0.05));
        return false;
    }
    bool servo(int lever, double err, double gain, double tol, double minLever) {
        if (settledAt(lever, err, tol))
            return true;
        double s = gain * err;
        if (std::fabs(s) < minLever)
            s = s < 0 ? -minLever : minLever;
        ctl.lever(lever, s);
        return false;
    }

    Controls& ctl;
    TruckObj* truck;
    bool settled[5] = {false, false, false, false, false};
    double rotLever = 0;
};

// A player's hands and eyes for the whole job: the controllers above plus a
// frame counter with a hard limit, and the crane moves that carry a load.
class Player {
  public:
    Player(TruckObj* t, int frameLimit) : truck(t), drv(ctl, t), crane(ctl, t), limit(frameLimit) {}

    void step() {
        wld_update(1 / 60.0f, true);
        ++frame;
        if (trace)
            trace();
    }
    // Runs fn once a frame until it says done; false when time ran out.
    template <class Fn> bool until(int max, Fn fn) {
        const int f0 = frame;
        while (frame < limit && frame - f0 < max) {
            if (fn())
                return true;
            step();
        }
        return false;
    }
    // Waits n frames with every crane lever let go (the jaws as they are).
    void wait(int n) {
        crane.hold();
        for (int i = 0; i < n && frame < limit; ++i)
            step();
    }

    // Drives the chassis centre along the line y = lineY (heading +X) to x.
    bool driveTo(double x, double lineY, double cruise = 0.5) {
        crane.hold();
        const vec3_t p = truck->pos();
        const bool reverse = x < p.x;
        const bool ok = until(2400, [&]() { return drv.alongLine(x, lineY, 0, reverse, cruise, 0.01); });
        ctl.pedal(0);
        ctl.wheel(0);
        return ok;
    }

    // Turns the crane to a world yaw with the tip at radius from the
    // turntable's axis and height z; dir +1 / -1 makes it go round
    // anticlockwise / clockwise (seen from above) whichever way is shorter.
    bool swingTo(double worldYaw, double radius, double z, bool grip, int dir = 0) {
        return until(1500, [&]() {
            if (grip)
                crane.squeeze();
            double yaw = worldYaw;
            const double err = wrap(worldYaw - crane.yaw());
            if (dir != 0 && err * dir < 0 && std::fabs(err) > 0.3)
                yaw = crane.yaw() + dir * 1.0; // the long way round
            const vec3_t c = crane.axis();
            return crane.tipTo(vec3_t(c.x + radius * std::cos(yaw), c.y + radius * std::sin(yaw), z),
                               crane.elevation());
        });
    }

    // Brings the grapple's hinge over goal (x, y) at height z such that
    // watched (a held load, or the jaws' ring) hangs within tol of it:
    // aim, let the swing die down, look, correct.
    bool hover(const DynamicWorldObj* watched, double gx, double gy, double z, double tol, bool grip,
               int maxTries = 10) {
        for (int tries = 0; tries < maxTries; ++tries) {
            if (!until(1200, [&]() {
                    if (grip)
                        crane.squeeze();
                    return crane.tipTo(vec3_t(gx + fix.x, gy + fix.y, z), crane.elevation(), 0.6);
                }))
                return false;
            crane.hold();
            vec3_t avg = watched->pos();
            int calm = 0;
            until(400, [&]() {
                if (grip)
                    crane.squeeze();
                const vec3_t p = watched->pos();
                avg = avg + (p - avg) * 0.1f;
                calm = (p - avg).length() < 0.003f ? calm + 1 : 0;
                return calm > 30;
            });
            const double ex = gx - avg.x, ey = gy - avg.y;
            if (trace)
                printf("hover try %d frame %d err %.4f %.4f\n", tries, frame, ex, ey);
            if (std::hypot(ex, ey) < tol)
                return true;
            fix.x += (float)(0.9 * ex);
            fix.y += (float)(0.9 * ey);
        }
        return false;
    }

    // Lowers the held load straight down (the aim as hover left it) until it
    // rests: it stops sinking while the tip goes on down.
    bool lowerUntilResting(const DynamicWorldObj* load, double gx, double gy, double zStop, double rate = 0.002) {
        double z = crane.tip().z;
        int resting = 0;
        return until(1500, [&]() {
            crane.squeeze();
            z = std::max(zStop, z - rate);
            crane.tipTo(vec3_t(gx + fix.x, gy + fix.y, z), crane.elevation(), 0.6);
            const bool still = load->lvel().length() < 0.01f;
            const bool tipBelow = crane.tip().z - load->pos().z < hang - 0.02;
            resting = still && tipBelow ? resting + 1 : 0;
            return resting > 20 || (z <= zStop && still);
        });
    }

    // Opens the jaws fully and lifts the grapple straight up to z.
    bool releaseAndLift(double z) {
        if (!until(400, [&]() { return crane.jawTo(1.2); }))
            return false;
        ctl.lever(Controls::GRAPPLE, 0);
        const vec3_t t = crane.tip();
        return until(900, [&]() { return crane.tipTo(vec3_t(t.x, t.y, z), crane.elevation()); });
    }

    // Closes the jaws for n frames.
    void close(int n) {
        for (int i = 0; i < n && frame < limit; ++i) {
            crane.squeeze();
            step();
        }
    }

    TruckObj* truck;
    Controls ctl;
    Driver drv;
    CraneOp crane;
    int frame = 0;
    int limit;
    std::function<void()> trace; // called after every frame, for looking on
    vec3_t fix;       // aim correction of the current placement
    double hang = 0;  // tip height above the load's centre while it hangs
};

} // namespace luxor
