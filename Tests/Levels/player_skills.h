// A level fixture and a small test player for the basic-skills levels. The
// player works only through the messages a real player's controls produce
// (pedal, wheel, the five crane levers) and looks at the world as a player
// would: object poses, the crane's joint angles and the grapple's hold.
#pragma once

#include <ode/ode.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "boxobj.h"
#include "geomdb.h"
#include "glfixture.h"
#include "nfy.h"
#include "truckobj.h"
#include "wld.h"
#include "wldlevel.h"

namespace skills {

// Every "endGame" message of the running world.
struct EndGameLog {
    static int& count() {
        static int n = 0;
        return n;
    }
    static int& lastWin() {
        static int w = -1;
        return w;
    }
    static void cb(const char* msg) {
        ++count();
        lastWin() = nfy_int(msg, "win");
    }
    static void reset() {
        count() = 0;
        lastWin() = -1;
    }
};

inline bool finite(const vec3_t& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Every body of the truck (chassis, wheels, crane, grapple, prongs): reached through the joints.
inline int truckBodies(TruckObj* t, dBodyID* out, int max) {
    int n = 0;
    out[n++] = t->body;
    for (int i = 0; i < n; ++i) {
        const int nj = dBodyGetNumJoints(out[i]);
        for (int k = 0; k < nj; ++k) {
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
    }
    return n;
}

// Turns the whole truck by yaw about its chassis centre and moves it by d, as rigid as it stands.
inline void placeTruck(TruckObj* t, double yaw, double dx, double dy, double dz) {
    dBodyID bodies[32];
    const int n = truckBodies(t, bodies, 32);
    const dReal* c = dBodyGetPosition(t->body);
    const double cx = c[0], cy = c[1];
    dMatrix3 turn;
    dRFromAxisAndAngle(turn, 0, 0, 1, yaw);
    for (int i = 0; i < n; ++i) {
        const dReal* p = dBodyGetPosition(bodies[i]);
        const double rx = p[0] - cx, ry = p[1] - cy;
        const double nx = cx + std::cos(yaw) * rx - std::sin(yaw) * ry,
                     ny = cy + std::sin(yaw) * rx + std::cos(yaw) * ry;
        dBodySetPosition(bodies[i], nx + dx, ny + dy, p[2] + dz);
        dMatrix3 r;
        dMultiply0(r, turn, dBodyGetRotation(bodies[i]), 3, 3, 3);
        dBodySetRotation(bodies[i], r);
        dBodySetLinearVel(bodies[i], 0, 0, 0);
        dBodySetAngularVel(bodies[i], 0, 0, 0);
        dBodyEnable(bodies[i]);
    }
}

class LevelTest : public GLTest {
  protected:
    void startLevel(int nr) {
        EndGameLog::reset();
        nfy_obs_add("endGame", EndGameLog::cb);
        geomdb_clear();
        wld_create(nr);
    }
    void TearDown() override {
        if (wld_created) {
            // Let go of every control, as a player leaving the level would.
            nfy_msg("accelcontrol setting=0");
            nfy_msg("steer setting=0");
            wld_destroy();
        }
        nfy_obs_rmv("endGame", EndGameLog::cb);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            wld_update(1 / 60.0f, true);
    }
    // All objects of a name.
    int find(const char* name, DynamicWorldObj** out, int max) {
        int n = 0;
        for (int i = 0; i < wld_objectCount() && n < max; ++i)
            if (std::strcmp(wld_object(i)->name, name) == 0)
                out[n++] = wld_object(i);
        return n;
    }
};

inline double wrapAngle(double a) {
    while (a > M_PI)
        a -= 2 * M_PI;
    while (a < -M_PI)
        a += 2 * M_PI;
    return a;
}

inline double clampd(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The controls of the truck as the HUD and input mapping post them.
class Controls {
  public:
    void pedal(double s) { post("accelcontrol setting=%f", nullptr, s, pedalSet); }
    void wheel(double s) { post("steer setting=%f", nullptr, s, wheelSet); }
    // tag: rotate, elevate, bend, extend, grapple
    void lever(const char* tag, double s) {
        static const char* tags[5] = {"rotate", "elevate", "bend", "extend", "grapple"};
        for (int i = 0; i < 5; ++i)
            if (std::strcmp(tag, tags[i]) == 0)
                post("cranecontrol tag=%s setting=%f", tag, s, leverSet[i]);
    }
    void releaseAll() {
        pedal(0);
        wheel(0);
        for (const char* t : {"rotate", "elevate", "bend", "extend", "grapple"})
            lever(t, 0);
    }

  private:
    // Levers move in steps a hand can make; an unchanged lever posts nothing.
    void post(const char* fmt, const char* tag, double s, double& last) {
        s = clampd(s, -1, 1);
        if (std::fabs(s) < 0.002)
            s = 0;
        if (last == s)
            return;
        last = s;
        char msg[128];
        if (tag)
            snprintf(msg, sizeof(msg), fmt, tag, s);
        else
            snprintf(msg, sizeof(msg), fmt, s);
        nfy_msg(msg);
    }
    double pedalSet = 0, wheelSet = 0, leverSet[5] = {0, 0, 0, 0, 0};
};

// Driving: follows a polyline of points with the rear axle, forwards or in
// reverse (pure pursuit), at a gentle speed, slowing down at the end.
class Driver {
  public:
    explicit Driver(Controls& c) : ctl(c) {}

    static vec3_t rearAxle(TruckObj* t) { return t->pos() - t->fwd() * 0.45f; }
    static double heading(TruckObj* t) { return std::atan2(t->fwd().y, t->fwd().x); }
    static double speed(TruckObj* t) { return t->lvel().dotProduct(t->fwd()); }

    // One frame of following path (n points) in the given direction; true once the end is reached.
    bool follow(TruckObj* t, const double (*path)[2], int n, bool reverse, double cruise = 0.45,
                double lookahead = 0.45, double endTol = 0.04) {
        const vec3_t r = rearAxle(t);
        // closest segment, then the point lookahead further along the path
        int best = 0;
        double bestD = 1e9, bestT = 0;
        for (int i = 0; i + 1 < n; ++i) {
            const double ax = path[i][0], ay = path[i][1], bx = path[i + 1][0], by = path[i + 1][1];
            const double dx = bx - ax, dy = by - ay, ll = dx * dx + dy * dy;
            const double tt = clampd(((r.x - ax) * dx + (r.y - ay) * dy) / ll, 0, 1);
            const double px = ax + dx * tt - r.x, py = ay + dy * tt - r.y, d = px * px + py * py;
            if (d < bestD) {
                bestD = d;
                best = i;
                bestT = tt;
            }
        }
        double left = lookahead, gx = path[n - 1][0], gy = path[n - 1][1];
        {
            double ax = path[best][0] + (path[best + 1][0] - path[best][0]) * bestT;
            double ay = path[best][1] + (path[best + 1][1] - path[best][1]) * bestT;
            for (int i = best + 1; i < n; ++i) {
                const double seg = std::hypot(path[i][0] - ax, path[i][1] - ay);
                if (seg >= left) {
                    gx = ax + (path[i][0] - ax) * left / seg;
                    gy = ay + (path[i][1] - ay) * left / seg;
                    left = 0;
                    break;
                }
                left -= seg;
                ax = path[i][0];
                ay = path[i][1];
            }
            if (left > 0) {
                // past the end: aim beyond the last point along the last segment
                const double dx = path[n - 1][0] - path[n - 2][0], dy = path[n - 1][1] - path[n - 2][1];
                const double l = std::hypot(dx, dy);
                gx = path[n - 1][0] + dx / l * left;
                gy = path[n - 1][1] + dy / l * left;
            }
        }
        // remaining distance along the path direction at the end
        const double ex = path[n - 1][0] - r.x, ey = path[n - 1][1] - r.y;
        const double ldx = path[n - 1][0] - path[n - 2][0], ldy = path[n - 1][1] - path[n - 2][1];
        const double ll = std::hypot(ldx, ldy);
        const double remaining = (ex * ldx + ey * ldy) / ll;
        const double travel = reverse ? heading(t) + M_PI : heading(t);
        const double alpha = wrapAngle(std::atan2(gy - r.y, gx - r.x) - travel);
        const double ld = std::max(0.05, std::hypot(gx - r.x, gy - r.y));
        const double delta = std::atan(0.9 * 2 * std::sin(alpha) / ld); // left-turn angle wanted
        // the wheel's right is positive; in reverse the turn of the travel direction flips
        ctl.wheel(reverse ? delta / 0.6 : -delta / 0.6);
        if (remaining <= endTol)
            return stop(t);
        const double want = std::min(cruise, 0.15 + 0.8 * remaining);
        drive(t, reverse ? -want : want);
        return false;
    }

    // Speed control with the one pedal: throttle forwards, brake, reverse after a stop.
    void drive(TruckObj* t, double want) {
        const double v = speed(t);
        if (want > 0) {
            if (v < -0.05)
                ctl.pedal(0.6); // rolling back: the throttle brakes first
            else
                ctl.pedal(clampd(want / 2.4 + 1.5 * (want - v), 0.02, 1));
        } else {
            if (v > 0.05)
                ctl.pedal(-0.6);
            else
                ctl.pedal(clampd(want / 2.4 + 1.5 * (want - v), -1, -0.02));
        }
    }

    // Brakes to a standstill without letting the brake turn into reverse.
    bool stop(TruckObj* t) {
        const double v = speed(t);
        if (std::fabs(v) < 0.03) {
            ctl.pedal(0);
            return std::fabs(v) < 0.02;
        }
        ctl.pedal(v > 0 ? -0.3 : 0.3);
        return false;
    }

  private:
    Controls& ctl;
};

// The crane: joint angles read from the joints, levers as servos towards targets.
class CraneOperator {
  public:
    CraneOperator(Controls& c, TruckObj* t) : ctl(c), truck(t) {}

    Crane* crane() const { return truck->crane; }
    double elevation() const { return dJointGetHingeAngle(crane()->beamJoints[0]); }
    double bend() const { return dJointGetHingeAngle(crane()->beamJoints[1]); }
    double extension() const { return dJointGetSliderPosition(crane()->beamJoints[2]); }
    // Heading of the crane's plane in the world.
    double yaw() const {
        const vec3_t f = crane()->beams[0]->fwd();
        return std::atan2(f.y, f.x);
    }
    vec3_t pivot() const { return crane()->beams[0]->pos(); }
    vec3_t tip() const {
        dVector3 a;
        dJointGetHingeAnchor(crane()->grappleJoint, a);
        return vec3_t((float)a[0], (float)a[1], (float)a[2]);
    }
    vec3_t ring() const { return crane()->grapple->pos(); }
    double prongAngle() const { return dJointGetHingeAngle(crane()->grapple->prongHinges[0]); }

    // Levers towards joint targets; true when all are within tolerance.
    // Raising works against the load through a soft motor: it needs a firm lever.
    bool elevateTo(double a, double tol = 0.01) { return servo("elevate", a - elevation(), 6, tol, 0.4); }
    bool bendTo(double a, double tol = 0.01) { return servo("bend", a - bend(), 6, tol, 0.4); }
    bool extendTo(double x, double tol = 0.005) { return servo("extend", x - extension(), 8, tol); }
    bool rotateTo(double worldYaw, double tol = 0.01) {
        // the rotate lever turns the turret clockwise seen from above
        return servo("rotate", -wrapAngle(worldYaw - yaw()), 5, tol);
    }
    bool grappleTo(double a, double tol = 0.03) { return servo("grapple", a - prongAngle(), 3, tol); }

    // Joint targets that put the grapple hinge at (r, h) from the elevation pivot in the
    // crane's plane, preferring an elevation near prefElev; false when out of reach.
    static bool solve(double r, double h, double prefElev, double& elev, double& bnd, double& ext) {
        bool found = false;
        double bestCost = 1e9;
        for (int i = 0; i <= 250; ++i) {
            const double a = 1.2566 * i / 250;
            const double bx = r - 0.6 * std::cos(a), bz = h - 0.6 * std::sin(a);
            const double len = std::hypot(bx, bz);
            const double s = len - 0.65;
            const double b = std::atan2(bz, bx) - a;
            if (s < 0.08 || s > 0.76 || b > -0.02 || b < -2.15)
                continue;
            const double cost = std::fabs(a - prefElev);
            if (cost < bestCost) {
                bestCost = cost;
                elev = a;
                bnd = b;
                ext = s;
                found = true;
            }
        }
        return found;
    }

    // One frame of moving the grapple hinge towards world point p; true when there.
    bool reach(const vec3_t& p, double prefElev, double tol = 0.01) {
        const vec3_t pv = pivot();
        const vec3_t c = truck->crane->pos(); // the turret's axis
        const double wantYaw = std::atan2(p.y - c.y, p.x - c.x);
        const bool yawOk = rotateTo(wantYaw, tol / 2);
        const double r = std::hypot(p.x - pv.x, p.y - pv.y), h = p.z - pv.z;
        double e = 0, b = 0, x = 0;
        if (!solve(r, h, prefElev, e, b, x))
            return false;
        const bool eo = elevateTo(e, tol), bo = bendTo(b, tol), xo = extendTo(x, tol / 2);
        return yawOk && eo && bo && xo;
    }

    void hold() {
        for (const char* t : {"rotate", "elevate", "bend", "extend", "grapple"})
            ctl.lever(t, 0);
    }

    // Puts the grapple hinge at aim, then corrects the aim until watched hangs
    // within tol of goal in x and y: servo, let go, let the swing die down,
    // look, correct. step() runs one frame and returns false when time is up.
    template <class Step>
    bool placeOver(vec3_t aim, const vec3_t& goal, const DynamicWorldObj* watched, double tol, double prefElev,
                   Step step) {
        for (int tries = 0; tries < 8; ++tries) {
            while (!reach(aim, prefElev, 0.006))
                if (!step())
                    return false;
            hold();
            for (int f = 0, calm = 0; f < 300 && calm < 15; ++f) {
                calm = watched->lvel().length() < 0.004f ? calm + 1 : 0;
                if (!step())
                    return false;
            }
            const vec3_t e = goal - watched->pos();
            if (std::hypot(e.x, e.y) < tol)
                return true;
            // most of the error: the swing has not always quite died down
            aim.x += 0.7f * e.x;
            aim.y += 0.7f * e.y;
        }
        return false;
    }

  private:
    bool servo(const char* tag, double err, double gain, double tol, double minUp = 0.04) {
        if (std::fabs(err) < tol) {
            ctl.lever(tag, 0);
            return true;
        }
        double s = gain * err;
        // a minimum lever so that the last bit is still covered
        if (s > 0 && s < minUp)
            s = minUp;
        if (s < 0 && s > -0.04)
            s = -0.04;
        ctl.lever(tag, s);
        return false;
    }

    Controls& ctl;
    TruckObj* truck;
};

} // namespace skills
