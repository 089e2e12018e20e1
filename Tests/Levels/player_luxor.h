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
#include "levelkit.h"
#include "glfixture.h"
#include "grapple.h"
#include "nfy.h"
#include "truckobj.h"
#include "wld.h"
#include "wldlevel.h"

namespace luxor {

using levelkit::clampd;
using levelkit::Controls;
using levelkit::finite;
using levelkit::wrap;

// The lowest point of a box with half sizes (hx, hy, hz) whose centre sits
// at (0, 0, dz) in o's frame.
inline double lowestPoint(const WorldObj* o, double hx, double hy, double hz, double dz) {
    const vec3_t p = o->pos() + o->up() * (float)dz;
    return p.z - std::fabs(o->fwd().z) * hx - std::fabs(o->left().z) * hy - std::fabs(o->up().z) * hz;
}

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

// Level 9 freshly built, with its objects found by name.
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

// Driving with the one pedal and the wheel.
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

    // One frame of driving nose first straight at (x, y).
    void toward(double x, double y, double cruise) {
        const vec3_t p = truck->pos();
        ctl.wheel(-2.0 * wrap(std::atan2(y - p.y, x - p.x) - heading()));
        drive(cruise);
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
    double jaw() const { return dJointGetHingeAngle(crane()->grapple->prongHinges[0]); }
    DynamicWorldObj* held() const { return crane()->grappledObject(); }

    // Elevation and bend: see ratchet.
    bool elevateTo(double a, double tol = 0.008) { return ratchet(Controls::ELEVATE, a - elevation(), tol); }
    bool bendTo(double a, double tol = 0.008) { return ratchet(Controls::BEND, a - bend(), tol); }
    bool extendTo(double x, double tol = 0.004) { return servo(Controls::EXTEND, x - extension(), 6, tol, 0.04); }
    // The rotate lever turns the turret clockwise seen from above. A gentle
    // hand: the lever moves by at most rotSlew a frame so that a load at the
    // tip is not flung about.
    bool rotateTo(double worldYaw, double tol = 0.005) {
        const double err = wrap(worldYaw - yaw());
        if (settledAt(Controls::ROTATE, err, tol)) {
            rotLever = 0;
            return true;
        }
        double s = clampd(-rotGain * err, -maxRotate, maxRotate);
        if (std::fabs(s) < 0.04)
            s = s < 0 ? -0.04 : 0.04;
        rotLever = clampd(s, rotLever - rotSlew, rotLever + rotSlew);
        ctl.lever(Controls::ROTATE, rotLever);
        return false;
    }
    bool jawTo(double a, double tol = 0.03) { return servo(Controls::GRAPPLE, a - jaw(), 2.5, tol, 0.2); }
    // Closing on a load: the prongs stop on it and press with their motor.
    void squeeze() { ctl.lever(Controls::GRAPPLE, squeezeLever); }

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
    // The same, for a point out of reach: the nearest one in reach on the way in.
    static bool solveNear(double r, double h, double prefElev, double& elev, double& bnd, double& ext) {
        bool ok = solve(r, h, prefElev, elev, bnd, ext);
        for (int k = 0; k < 40 && !ok; ++k)
            ok = solve(r -= 0.01, h, prefElev, elev, bnd, ext);
        return ok;
    }

    // The highest the grapple's hinge goes over (x, y).
    double maxTipZ(double x, double y) const {
        const vec3_t pv = pivot();
        const double r = std::hypot(x - pv.x, y - pv.y);
        return pv.z + std::sqrt(std::max(0.0, 2.0 * 2.0 - r * r));
    }

    // One frame of moving the grapple's hinge to world point p (yaw taken
    // from the turntable's axis). True when every joint is on its target
    // (tol scales the tolerances).
    bool tipTo(const vec3_t& p, double prefElev, double tol = 1.0) {
        const vec3_t c = axis();
        const bool yo = rotateTo(std::atan2(p.y - c.y, p.x - c.x), 0.005 * tol);
        const vec3_t pv = pivot();
        const double r = std::hypot(p.x - pv.x, p.y - pv.y);
        const double h = std::min((double)p.z, maxTipZ(p.x, p.y)) - pv.z;
        double e = 0, b = 0, x = 0;
        if (!solveNear(r, h, prefElev, e, b, x)) {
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

    double maxRotate = 1.0, rotGain = 3, rotSlew = 0.02;
    double squeezeLever = -0.5;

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
    // The elevation and bend motors are soft: their force grows with the
    // lever. Raising starts at a firm lever and pushes harder the longer the
    // joint has not got there (a load on the hook); lowering is light, the
    // load helps; let go, the ratchet holds.
    bool ratchet(int lever, double err, double tol) {
        if (settledAt(lever, err, tol)) {
            boost[lever] = 0;
            return true;
        }
        if (err > 0) {
            boost[lever] = std::min(0.6, boost[lever] + 0.01);
            ctl.lever(lever, clampd(0.4 + 5 * err + boost[lever], 0.4, 1));
        } else {
            boost[lever] = 0;
            ctl.lever(lever, clampd(-0.05 + 3 * err, -1, -0.05));
        }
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
    double boost[5] = {0, 0, 0, 0, 0};
    double rotLever = 0;
};

// A player's hands and eyes for a whole job: the controllers above, a frame
// counter with a hard limit, and the crane moves that carry a load.
class Player {
  public:
    Player(TruckObj* t, int frameLimit) : truck(t), drv(ctl, t), crane(ctl, t), limit(frameLimit) {}

    void step() {
        wld_update(1 / 60.0f, true);
        ++frame;
        if (!endFrame && Endings::count())
            endFrame = frame;
        lowestTruck = std::min(lowestTruck, (double)truck->pos().z);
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
    // Waits n frames with the arm's levers let go (the jaws as they are).
    void wait(int n) {
        crane.hold();
        for (int i = 0; i < n && frame < limit; ++i)
            step();
    }
    // Closes the jaws for n frames.
    void close(int n) {
        for (int i = 0; i < n && frame < limit; ++i) {
            crane.squeeze();
            step();
        }
    }

    // Drives the chassis centre along the line y = lineY (heading +X) to x.
    bool driveTo(double x, double lineY, double cruise = 0.5) {
        crane.hold();
        const bool reverse = x < truck->pos().x;
        const bool ok = until(2400, [&]() { return drv.alongLine(x, lineY, 0, reverse, cruise, 0.01); });
        ctl.pedal(0);
        ctl.wheel(0);
        return ok;
    }

    // Turns the crane to a world yaw with the tip at radius from the
    // turntable's axis and height z; dir +1 / -1 makes it go round
    // anticlockwise / clockwise (seen from above) whichever way is shorter.
    bool swingTo(double worldYaw, double radius, double z, bool grip, int dir = 0, double tol = 1.0) {
        return until(1500, [&]() {
            if (grip)
                crane.squeeze();
            double yaw = worldYaw;
            const double err = wrap(worldYaw - crane.yaw());
            if (dir != 0 && err * dir < 0 && std::fabs(err) > 0.3)
                yaw = crane.yaw() + dir * 1.0; // the long way round
            const vec3_t c = crane.axis();
            return crane.tipTo(vec3_t(c.x + radius * std::cos(yaw), c.y + radius * std::sin(yaw), z),
                               crane.elevation(), tol);
        });
    }

    // Brings the grapple's hinge over (gx, gy) at height z such that watched
    // (the jaws' ring, or a load) hangs within tol of it: aim, watch it over
    // about one swing on its hinge, correct the aim by what it missed.
    bool hover(const DynamicWorldObj* watched, double gx, double gy, double z, double tol, bool grip) {
        for (int tries = 0; tries < 10; ++tries) {
            if (!until(1200, [&]() {
                    if (grip)
                        crane.squeeze();
                    return crane.tipTo(vec3_t(gx + fix.x, gy + fix.y, z), crane.elevation(), 0.6);
                }))
                return false;
            crane.hold();
            vec3_t sum;
            for (int i = 0; i < settleFrames && frame < limit; ++i) {
                if (grip)
                    crane.squeeze();
                step();
                sum += watched->pos();
            }
            const vec3_t avg = sum * (1.0f / settleFrames);
            const double ex = gx - avg.x, ey = gy - avg.y;
            if (std::hypot(ex, ey) < tol)
                return true;
            fix.x += (float)(0.9 * ex);
            fix.y += (float)(0.9 * ey);
        }
        return false;
    }

    // Grabs obj: the jaws opened wide, brought over it at height above,
    // lowered slowly until the grapple's hinge is tipUp above obj's centre,
    // closed for closing frames. Jaws that closed on nothing (they meet, or
    // never felt it): open, up, look again.
    bool grab(const DynamicWorldObj* obj, double above, double tipUp, int closing, double minJaw = 0.15) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            // the inner jaw opens less (it meets the boom): aim a little
            // outwards so that its hook clears the load's near edge
            const vec3_t c = crane.axis();
            vec3_t o = obj->pos();
            const double d = std::hypot(o.x - c.x, o.y - c.y);
            o.x += (float)(outwards * (o.x - c.x) / d);
            o.y += (float)(outwards * (o.y - c.y) / d);
            fix = vec3_t();
            if (!until(400, [&]() { return crane.jawTo(openJaw); }))
                return false;
            ctl.lever(Controls::GRAPPLE, 0);
            if (!hover(crane.crane()->grapple, o.x, o.y, above, 0.01, false))
                return false;
            double z = crane.tip().z;
            const double zEnd = obj->pos().z + tipUp;
            if (!until(900, [&]() {
                    z = std::max(zEnd, z - 0.003);
                    return crane.tipTo(vec3_t(o.x + fix.x, o.y + fix.y, z), crane.elevation()) && z <= zEnd;
                }))
                return false;
            wait(20);
            // the grapple's sense of holding flickers: count, do not insist
            int heldFrames = 0;
            for (int i = 0; i < closing && frame < limit; ++i) {
                crane.squeeze();
                step();
                heldFrames += crane.held() == obj;
            }
            if (crane.jaw() > minJaw && heldFrames > closing / 4)
                return true;
            if (!releaseAndLift(nullptr, above))
                return false;
        }
        return false;
    }

    // Lifts the held load straight up until the grapple's hinge is at z (or
    // as high as the crane reaches there).
    bool lift(double z) {
        const vec3_t t = crane.tip();
        z = std::min(z, crane.maxTipZ(t.x, t.y));
        return until(600, [&]() {
            crane.squeeze();
            return crane.tipTo(vec3_t(t.x, t.y, z), crane.elevation());
        });
    }

    // One frame of holding a hanging load over goal (gx, gy) with the
    // grapple's hinge at height z. Turntable, elevation and bend follow joint
    // targets; the telescope instead chases the load's swing on the grapple's
    // hinge (a pendulum whose pivot follows the bob is damped) and draws the
    // load over the goal. True when it hangs still over the goal.
    bool steadyOver(const DynamicWorldObj* load, double gx, double gy, double z, double tol) {
        const vec3_t c = crane.axis(), pv = crane.pivot(), t = crane.tip(), l = load->pos();
        const double yaw = crane.yaw(), ux = std::cos(yaw), uy = std::sin(yaw);
        const double rt = (t.x - pv.x) * ux + (t.y - pv.y) * uy;
        const double rl = (l.x - pv.x) * ux + (l.y - pv.y) * uy;
        const double rg = (gx - pv.x) * ux + (gy - pv.y) * uy;
        // the load's bearing from the turntable onto the goal's
        const double yl = std::atan2(l.y - c.y, l.x - c.x), yg = std::atan2(gy - c.y, gx - c.x);
        const bool yo = crane.rotateTo(yaw + wrap(yg - yl), 0.004);
        double e = 0, b = 0, x = 0;
        if (!CraneOp::solveNear(rt, z - pv.z, crane.elevation(), e, b, x))
            return false;
        const bool eo = crane.elevateTo(e), bo = crane.bendTo(b);
        const double swing = rl - rt, err = rg - rl;
        double lever = clampd(6 * (x - crane.extension()) + (swingGain * swing + err) / 0.7, -1, 1);
        if (std::fabs(err) > tol && std::fabs(lever) < 0.05 && lever * err >= 0)
            lever = err > 0 ? 0.05 : -0.05; // the last bit still gets done
        ctl.lever(Controls::EXTEND, lever);
        const double side = std::fabs(wrap(yg - yl)) * std::hypot(l.x - c.x, l.y - c.y);
        return yo && eo && bo && std::fabs(swing) < 0.01 && std::fabs(err) < tol && side < tol;
    }

    // Lowers a hanging load onto goal (gx, gy), kept steady over it, until it
    // rests (it stops sinking although the tip goes, or is sent, on down) or
    // lowEnough says so. Then holds still.
    bool lowerSteady(const DynamicWorldObj* load, double gx, double gy, double zStop, double rate,
                     const std::function<bool()>& lowEnough = nullptr) {
        double z = crane.tip().z;
        const double hang = z - load->pos().z;
        double lowest = load->pos().z;
        int resting = 0;
        const bool ok = until(1500, [&]() {
            crane.squeeze();
            z = std::max(zStop, z - rate);
            steadyOver(load, gx, gy, z, 1);
            const double lz = load->pos().z;
            const bool sinking = lz < lowest - 0.002;
            lowest = std::min(lowest, lz);
            const bool pressing = crane.tip().z - lz < hang - 0.012 || crane.tip().z > z + 0.02;
            resting = !sinking && pressing ? resting + 1 : 0;
            return resting > 12 || (lowEnough && lowEnough());
        });
        crane.hold();
        return ok;
    }

    // A load held at a slant over the floor is pressed on down slowly: it
    // touches with its low end, the grip gives and it comes to lie level.
    // True once level.
    bool pressFlat(const DynamicWorldObj* load, int frames) {
        double z = crane.tip().z;
        const vec3_t t = crane.tip();
        const bool ok = until(frames, [&]() {
            crane.squeeze();
            z -= 0.001;
            crane.tipTo(vec3_t(t.x, t.y, z), crane.elevation());
            return load->up().z > 0.99f;
        });
        crane.hold();
        return ok;
    }

    // Opens the jaws and lifts the grapple off the load to z. Slowly at
    // first: the prongs' grip drags what they touch along. A load that comes
    // up with them (caught on a prong) is set down again and shaken loose.
    bool releaseAndLift(const DynamicWorldObj* load, double z) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const double j0 = crane.jaw();
            until(240, [&]() {
                ctl.lever(Controls::GRAPPLE, releaseLever);
                return crane.jaw() > j0 + 0.25;
            });
            if (!until(400, [&]() { return crane.jawTo(openJaw); }))
                return false;
            ctl.lever(Controls::GRAPPLE, 0);
            const vec3_t t = crane.tip();
            const double z0 = load ? load->pos().z : 0;
            double zt = t.z;
            until(120, [&]() {
                zt += 0.002;
                crane.tipTo(vec3_t(t.x, t.y, zt), crane.elevation());
                return zt > t.z + 0.15;
            });
            if (!load || load->pos().z < z0 + 0.03) {
                const double top = std::min(z, crane.maxTipZ(t.x, t.y));
                return until(900, [&]() { return crane.tipTo(vec3_t(t.x, t.y, top), crane.elevation()); });
            }
            until(300, [&]() {
                zt -= 0.002;
                crane.tipTo(vec3_t(t.x, t.y, zt), crane.elevation());
                return zt < t.z;
            });
            until(200, [&]() { return crane.jawTo(0.7); });
        }
        return false;
    }

    TruckObj* truck;
    Controls ctl;
    Driver drv;
    CraneOp crane;
    int frame = 0;
    int limit;
    int endFrame = 0;           // the frame the world's first "endGame" came in
    double lowestTruck = 1e9;   // the lowest the truck's chassis has been
    std::function<void()> trace; // called after every frame, for looking on
    vec3_t fix;                 // aim correction of the current hover
    int settleFrames = 100;     // about one swing of a load on the grapple's hinge
    double openJaw = 1.45;      // wide: the jaws' hooks clear the load's edges
    double releaseLever = 0.15; // jaws opening slowly at first
    double outwards = 0.02;     // aim past a load's centre when grabbing
    double swingGain = 3;       // 1/s: damping of a load's swing by the telescope
};

} // namespace luxor
