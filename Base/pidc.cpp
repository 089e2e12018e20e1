/*
 * Runs PID controllers on one shared step, used by the scalar controller directly and by the
 * vector controller once per axis. The fresh flag seeds the history with the first error, so the
 * first step has zero derivative and an integral equal to the error.
 */
#include "pidc.h"

namespace {
const double PI_D = 3.141592653589793;

float step(float P, float I, float D, float dt, float error, float& previousError, float& integralError,
           bool fresh) {
    const float prevErr = fresh ? error : previousError;
    const float prevInt = fresh ? error : integralError;
    // A decaying average, a blend for dt between 0 and 1: with dt 0.1, a previous value of 1 and
    // an error of 0, it gives 0.9.
    const float integral = dt * error + (1 - dt) * prevInt;
    const float derivative = (error - prevErr) / dt;
    previousError = error;
    integralError = integral;
    return P * error + I * integral + D * derivative;
}
} // namespace

void pid1_reset(pid1_t& p) {
    p.fresh = true;
    p.previousError = 0;
    p.integralError = 0;
}

// dt <= 0 returns 0 and leaves all state, including fresh, unchanged.
float pid1_update(pid1_t& p, float dt, float ist, float soll) {
    if (dt <= 0)
        return 0;
    float error = ist - soll;
    // Error 6.0 becomes 6.0 - 2pi ≈ -0.28, the shorter way round.
    if (p.angular) {
        // One correction each way at most; exactly +-pi stays.
        if ((double)error < -PI_D)
            error = (float)((double)error + 2 * PI_D);
        if ((double)error > PI_D)
            error = (float)((double)error - 2 * PI_D);
    }
    const float r = step(p.P, p.I, p.D, dt, error, p.previousError, p.integralError, p.fresh);
    p.fresh = false;
    return r;
}

void pid3_reset(pid3_t& p) {
    p.fresh = true;
    p.previousError = vec3_t(0, 0, 0);
    p.integralError = vec3_t(0, 0, 0);
}

vec3_t pid3_update(pid3_t& p, float dt, vec3_t ist, vec3_t soll) {
    if (dt <= 0)
        return vec3_t(0, 0, 0);
    vec3_t out;
    for (int i = 0; i < 3; ++i)
        out[i] = step(p.P, p.I, p.D, dt, ist[i] - soll[i], p.previousError[i], p.integralError[i], p.fresh);
    p.fresh = false;
    return out;
}
