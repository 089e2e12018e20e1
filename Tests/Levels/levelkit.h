// What every test player shares: small angle helpers and the controls,
// posted as the HUD and the input mapping post them.
#pragma once

#include <cmath>
#include <cstdio>

#include "nfy.h"
#include "vmath.h"

namespace levelkit {

inline double clampd(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

inline double wrap(double a) {
    while (a > M_PI)
        a -= 2 * M_PI;
    while (a < -M_PI)
        a += 2 * M_PI;
    return a;
}

inline bool finite(const vec3_t& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The pedal, the wheel and the five crane levers; an unchanged control posts
// nothing, as a resting hand does.
class Controls {
  public:
    enum { ROTATE, ELEVATE, BEND, EXTEND, GRAPPLE };
    void pedal(double s) { post("accelcontrol setting=%f", nullptr, s, last[5]); }
    void wheel(double s) { post("steer setting=%f", nullptr, s, last[6]); }
    void lever(int i, double s) { post("cranecontrol tag=%s setting=%f", tag(i), s, last[i]); }
    void releaseLevers() {
        for (int i = 0; i < 5; ++i)
            lever(i, 0);
    }
    void releaseAll() {
        releaseLevers();
        pedal(0);
        wheel(0);
    }
    static const char* tag(int i) {
        static const char* tags[5] = {"rotate", "elevate", "bend", "extend", "grapple"};
        return tags[i];
    }

  private:
    void post(const char* fmt, const char* t, double s, double& prev) {
        s = clampd(s, -1, 1);
        if (std::fabs(s) < 0.002)
            s = 0;
        if (s == prev)
            return;
        prev = s;
        char msg[128];
        if (t)
            snprintf(msg, sizeof(msg), fmt, t, s);
        else
            snprintf(msg, sizeof(msg), fmt, s);
        nfy_msg(msg);
    }
    double last[7] = {0, 0, 0, 0, 0, 0, 0};
};

} // namespace levelkit
