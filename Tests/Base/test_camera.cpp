// The camera: its message handler, smoothing, ground limit and matrices.
#include <gtest/gtest.h>

#include <cmath>

#include "camera.h"
#include "nfy.h"

namespace {

const float PI_F = 3.14159265f;

struct CameraTest : ::testing::Test {
    void SetUp() override {
        camera_init();
        // The limits the controller sets for play.
        camera_minDist = 2;
        camera_maxDist = 18;
    }
    void TearDown() override {
        camera_minDist = 10;
        camera_maxDist = 1100;
    }
};

void expectVec(vec3_t a, vec3_t b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

bool isIdentity(const mat44_t& m) {
    mat44_t id;
    for (int i = 0; i < 16; ++i)
        if (m.data[i] != id.data[i])
            return false;
    return true;
}

// The camera frame is orthonormal and right-handed.
void expectOrthonormal(const mat44_t& t) {
    const vec3_t x = t.column(0), y = t.column(1), z = t.column(2);
    EXPECT_NEAR(x.length(), 1, 1e-5);
    EXPECT_NEAR(y.length(), 1, 1e-5);
    EXPECT_NEAR(z.length(), 1, 1e-5);
    EXPECT_NEAR(x.dotProduct(y), 0, 1e-5);
    EXPECT_NEAR(x.dotProduct(z), 0, 1e-5);
    expectVec(x.crossProduct(y), z);
}

} // namespace

TEST_F(CameraTest, ProjectionIsIdentityUntilSetThenShiftedPerspective) {
    mat44_t p;
    camera_getProjTransform(p);
    EXPECT_TRUE(isIdentity(p));

    nfy_msg("cameraControl aspectRatio=2.0");
    camera_getProjTransform(p);
    const float f = 1.9626104f;
    const float expected[16] = {f / 2, 0, 0, 0, 0, f, 0, 0, 0, -0.25f, 150.1f / -149.9f, -1, 0, 0, 30.0f / -149.9f, 0};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(p.data[i], expected[i], 1e-5) << i;

    // The centre of interest sits an eighth of the viewport above the centre.
    camera_forceCOI(vec3_t(5, -3, 1));
    camera_update(1.0f / 60);
    mat44_t v;
    camera_getViewTransform(v);
    const Vector4<float> c = p * (v * Vector4<float>(vec3_t(5, -3, 1), 1));
    EXPECT_NEAR(c.x / c.w, 0, 1e-5);
    EXPECT_NEAR(c.y / c.w, 0.25f, 1e-5);
}

TEST_F(CameraTest, MessagesApplyTheirKeysWithLimitsAndWrapping) {
    struct Step {
        const char* msg;
        float dist, orbit, elevation;
    };
    const float TWO_PI = (float)(2 * M_PI);
    // Each row runs after the rows before it.
    const Step steps[] = {
        {"cameraControl distScale=0.1", 2, 2.5f, 0.16f},
        {"cameraControl distScale=10", 18, 2.5f, 0.16f},
        {"cameraControl distSetting=50", 50, 2.5f, 0.16f},
        {"cameraControl distScale=1", 18, 2.5f, 0.16f},
        {"cameraControl orbitSetting=3.0", 18, 3.0f, 0.16f},
        {"cameraControl orbitDelta=1", 18, 4.0f - TWO_PI, 0.16f},
        {"cameraControl orbitSetting=10", 18, 10, 0.16f},
        {"cameraControl orbitDelta=0.5", 18, 10.5f - TWO_PI, 0.16f},
        {"cameraControl elevationDelta=2", 18, 10.5f - TWO_PI, 1.5704821f},
        {"cameraControl elevationSetting=0.16", 18, 10.5f - TWO_PI, 0.16f},
        {"cameraControl elevationDelta=-5", 18, 10.5f - TWO_PI, -1.5704821f},
        {"cameraControl", 18, 10.5f - TWO_PI, -1.5704821f},
        {"cameraControl zoom=3 orbit=1", 18, 10.5f - TWO_PI, -1.5704821f},
        {"cameraControl elevationDelta=0.3 orbitDelta=-0.2", 18, 10.3f - 2 * TWO_PI, -1.2704821f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.msg);
        nfy_msg(s.msg);
        EXPECT_FLOAT_EQ(camera_dist(), s.dist);
        EXPECT_NEAR(camera_orbit(), s.orbit, 1e-5);
        EXPECT_NEAR(camera_elevation(), s.elevation, 1e-6);
    }
}

TEST_F(CameraTest, InitTwiceStillHandlesAMessageOnce) {
    camera_init();
    nfy_msg("cameraControl orbitDelta=0.25");
    EXPECT_FLOAT_EQ(camera_orbit(), 2.75f);
}

TEST_F(CameraTest, UpdatePlacesTheCameraOnItsOrbitLookingAtTheCoi) {
    const vec3_t c(1, 2, 3);
    camera_forceCOI(c);
    camera_forcePan(0.5f);
    camera_update(1.0f / 60);
    const float a = 2.5f + 0.5f, e = 0.16f;
    const vec3_t expected = c + vec3_t(-cosf(e) * cosf(a), -cosf(e) * sinf(a), sinf(e)) * 8.0f;
    expectVec(camera_pos(), expected);
    mat44_t t, v;
    camera_getCameraTransform(t);
    camera_getViewTransform(v);
    expectOrthonormal(t);
    expectVec(t.column(3), expected);
    // The COI is 8 in front of the camera on its axis; the right axis is horizontal.
    expectVec(v.transformPoint(c), vec3_t(0, 0, -8), 1e-4f);
    EXPECT_NEAR(camera_camX().z, 0, 1e-6);
    expectVec(camera_viewP(), v.column(3));
    // Unit distance in front of the camera through the screen centre.
    expectVec(camera_screenToWorld(vec3_t(0, 0, 0)), expected - camera_camZ());
}

TEST_F(CameraTest, GroundLimitRaisesTheElevationAndKeepsIt) {
    nfy_msg("cameraControl elevationSetting=-0.3 distSetting=5");
    camera_forceCOI(vec3_t(0, 0, 0));
    camera_update(1.0f / 60);
    const float h = 5 * cosf(0.3f);
    EXPECT_FLOAT_EQ(camera_pos().z, 0.2f);
    EXPECT_NEAR(camera_elevation(), atan2f(0.2f, h), 1e-6);
    EXPECT_GT(camera_elevation(), 0);
    camera_update(1.0f / 60);
    EXPECT_GE(camera_pos().z, 0.2f - 1e-6f);
}

TEST_F(CameraTest, CoiSmoothingFirstStepFromFreshAndFromSettled) {
    const vec3_t c(2, -1, 0.5f), s(1, 2, -3);
    camera_forceCOI(c);
    camera_setCOI(c);
    camera_update(1.0f / 60);
    expectVec(camera_coi(), c, 0);

    // Fresh controller: proportional plus integral, no derivative kick.
    camera_forceCOI(c);
    camera_setCOI(c + s);
    camera_update(1.0f / 60);
    expectVec(camera_coi(), c + s * 0.13f);

    // Settled controller: the derivative term adds 0.48.
    camera_forceCOI(c);
    camera_setCOI(c);
    camera_update(1.0f / 60);
    camera_setCOI(c + s);
    camera_update(1.0f / 60);
    expectVec(camera_coi(), c + s * 0.551f, 1e-4f);
}

TEST_F(CameraTest, ViewTransformRecomputedAfterSetCoiEqualsTheLastUpdate) {
    camera_forceCOI(vec3_t(3, 4, 1));
    camera_update(1.0f / 60);
    mat44_t fromUpdate, recomputed, t;
    camera_getViewTransform(fromUpdate);
    camera_setCOI(vec3_t(10, 10, 10));
    camera_getViewTransform(recomputed);
    camera_getCameraTransform(t);
    const mat44_t inv = t.inverse();
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(recomputed.data[i], inv.data[i]);
        EXPECT_NEAR(recomputed.data[i], fromUpdate.data[i], 1e-6);
    }
}

// Looking straight down or up the world Z axis still gives a valid frame whose
// right axis follows the orbit and pan, as it does just short of the pole.
TEST_F(CameraTest, ElevationOfExactlyPlusMinusHalfPiKeepsAValidBasis) {
    struct Case {
        float elevation, coiZ;
    };
    const Case cases[] = {{PI_F / 2, 0}, {-PI_F / 2, 20}, {(float)(M_PI / 2), 5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.elevation);
        camera_init();
        char msg[128];
        snprintf(msg, sizeof(msg), "cameraControl elevationSetting=%.9g orbitSetting=0.7", k.elevation);
        nfy_msg(msg);
        camera_forceCOI(vec3_t(40, -7, k.coiZ));
        camera_forcePan(0.2f);
        camera_update(1.0f / 60);
        mat44_t t, v;
        camera_getCameraTransform(t);
        camera_getViewTransform(v);
        for (float f : t.data)
            ASSERT_TRUE(std::isfinite(f));
        for (float f : v.data)
            ASSERT_TRUE(std::isfinite(f));
        expectOrthonormal(t);
        EXPECT_NEAR(fabsf(camera_camZ().z), 1, 1e-6);
        const float a = 0.7f + 0.2f;
        expectVec(camera_camX(), vec3_t(sinf(a), -cosf(a), 0), 1e-5f);
        // Just off the pole the frame is the same.
        snprintf(msg, sizeof(msg), "cameraControl elevationSetting=%.9g", k.elevation > 0 ? 1.5f : -1.5f);
        nfy_msg(msg);
        camera_update(1.0f / 60);
        expectVec(camera_camX(), vec3_t(sinf(a), -cosf(a), 0), 1e-5f);
    }
}

TEST_F(CameraTest, AlignToHasADeadZoneAndOtherwiseTurnsTheOrbit) {
    camera_forceCOI(vec3_t(0, 0, 0));
    camera_update(1.0f / 60);
    const vec3_t back = camera_camZ();
    camera_alignTo(back, 2.0f, 1.0f / 60); // |dp| = 1 is inside a margin of 2
    EXPECT_FLOAT_EQ(camera_orbit(), 2.5f);
    camera_alignTo(back, 0.1f, 1.0f / 60);
    // The dead-zone step left the controller with a zero history, so the jump to
    // dp = 1 gives alignVel = -(P + I / 60 + D * 60) = 3.031.
    EXPECT_NEAR(camera_orbit(), 2.5f + 3.031f / 60, 1e-5);
}
