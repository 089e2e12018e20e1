/*
 * Checks the PID controllers: pid1_t for one value and pid3_t for a vector, each reset before use
 * and then updated with a time step, the measured value and the target. From the expected numbers,
 * the error is measured minus target. The first update after a reset uses no derivative and sets
 * the integral to the error. Each later update moves the integral towards the error by the
 * fraction dt of the gap. With angular set, a scalar error is brought towards the range around
 * zero by at most one turn of 2 pi.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pidc.h"

namespace {
// Sets the gains and the angular flag, then resets the controller, as every update in these tests
// requires.
pid1_t make1(float P, float I, float D, bool angular) {
    pid1_t p;
    p.P = P;
    p.I = I;
    p.D = D;
    p.angular = angular;
    pid1_reset(p);
    return p;
}
} // namespace

TEST(Pid, FirstUpdateAfterResetHasNoDerivativeAndFullIntegral) {
    for (float dt : {1.0f / 60, 0.5f, 2.0f}) {
        pid1_t p = make1(-0.5f, -0.25f, -10.0f, false);
        // Error 3 - 1 = 2 with the integral also at 2 gives (P + I) * 2 = -1.5 for every dt.
        EXPECT_FLOAT_EQ(pid1_update(p, dt, 3.0f, 1.0f), (-0.5f - 0.25f) * 2.0f) << "dt " << dt;
        EXPECT_FALSE(p.fresh);
        EXPECT_FLOAT_EQ(p.previousError, 2.0f);
        EXPECT_FLOAT_EQ(p.integralError, 2.0f);
    }
}

TEST(Pid, NonPositiveDtChangesNothing) {
    pid1_t p = make1(1, 1, 1, false);
    // A zero or negative step returns zero and leaves fresh set.
    EXPECT_EQ(pid1_update(p, 0, 5, 1), 0.0f);
    EXPECT_EQ(pid1_update(p, -1, 5, 1), 0.0f);
    EXPECT_TRUE(p.fresh);
    pid3_t q;
    q.P = q.I = q.D = 1;
    pid3_reset(q);
    const vec3_t r = pid3_update(q, 0, vec3_t(1, 2, 3), vec3_t());
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.z, 0);
    EXPECT_TRUE(q.fresh);
}

TEST(Pid, ConstantErrorKeepsTheIntegralAtTheError) {
    pid1_t p = make1(0, 1, 0, false);
    float out = 0;
    for (int i = 0; i < 600; ++i)
        out = pid1_update(p, 1.0f / 60, 1.5f, 0.5f);
    // A constant error of 1 keeps the moving integral at 1 over 600 steps, so the output is I * 1.
    EXPECT_NEAR(out, 1.0f, 1e-5);
    EXPECT_NEAR(p.integralError, 1.0f, 1e-5);
}

TEST(Pid, DerivativeUsesThePreviousError) {
    pid1_t p = make1(0, 0, 1, false);
    pid1_update(p, 0.5f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(pid1_update(p, 0.5f, 2.0f, 0.0f), 2.0f); // (2 - 1) / 0.5
}

TEST(Pid, AngularErrorsWrapOnce) {
    struct Case {
        float ist, soll, expected;
    } cases[] = {
        {3.0f, -3.0f, (float)(6.0 - 2 * M_PI)},
        {-3.0f, 3.0f, (float)(2 * M_PI - 6.0)},
        {-7.0f, 0.0f, (float)(-7.0 + 2 * M_PI)},
        {-10.0f, 0.0f, (float)(-10.0 + 2 * M_PI)}, // still below -pi: not corrected again
        {3.1415925f, 0.0f, 3.1415925f}, // just inside: unchanged
        {(float)M_PI, 0.0f, (float)M_PI - (float)(2 * M_PI)}, // the float nearest pi lies above pi
    };
    for (const Case& c : cases) {
        pid1_t p = make1(1, 0, 0, true);
        // An error above pi loses 2 pi and one below -pi gains 2 pi, only once: -10 + 2 pi is
        // about -3.72, still below -pi.
        EXPECT_NEAR(pid1_update(p, 0.1f, c.ist, c.soll), c.expected, 1e-5) << c.ist << " " << c.soll;
    }
}

TEST(Pid, VectorControllerIgnoresAngular) {
    pid3_t a, b;
    a.P = b.P = -0.07f;
    a.I = b.I = -0.06f;
    a.D = b.D = -0.008f;
    a.angular = true;
    pid3_reset(a);
    pid3_reset(b);
    for (int i = 0; i < 3; ++i) {
        const vec3_t ist(7.0f * i, -7.0f, 0.5f), soll(0, 0, 0);
        // The vector controller gives identical results with angular on or off, so the flag has no
        // effect on it.
        const vec3_t ra = pid3_update(a, 1.0f / 60, ist, soll), rb = pid3_update(b, 1.0f / 60, ist, soll);
        EXPECT_EQ(ra.x, rb.x);
        EXPECT_EQ(ra.y, rb.y);
        EXPECT_EQ(ra.z, rb.z);
    }
}

TEST(Pid, LargeDtMakesTheDecayNegative) {
    pid1_t p = make1(0, 1, 0, false);
    pid1_update(p, 1, 1, 0);                      // integral 1
    EXPECT_FLOAT_EQ(pid1_update(p, 3, 1, 0), 1.0f); // 3*1 + (1-3)*1
}
