/*
 * Runs the single camera from file-scope state: an orbit angle, an elevation and a distance around
 * a centre of interest, plus a pan offset added to the orbit. The centre of interest and the pan
 * each chase a desired value through their own PID controller. camera_init resets all state and
 * subscribes onCameraControl to "cameraControl" messages, which nudge or set the orbit parameters
 * and the aspect ratio. Each frame, camera_update steps the controllers, places the camera, keeps
 * it above MIN_Z and rebuilds the camera transform trf and its inverse view. The projection is
 * built only by camera_setAspectRatio, and the getters read trf, view and proj.
 */
#include "camera.h"

#include <cmath>
#include <limits>

#include "nfy.h"
#include "pidc.h"

// Clamp range used by camera_scaleDist only; a "distSetting" message assigns dist without it.
float camera_minDist = 10;
float camera_maxDist = 1100;

namespace {

// Angle wraps and clamps compare in double and store back as float.
const double PI_D = 3.141592653589793;
const double MAX_ELEVATION_D = 1.5704821675295375; // 0.4999 pi
const float MAX_ELEVATION = 1.5704821f;
const float MIN_Z = 0.2f;
const float FOV_RADIANS = 0.9424778f; // 54 degrees vertically

// Start values, repeated by camera_init.
float dist = 8;
float orbitAngle = 2.5f;
float elevationAngle = 0.16f;
// Target set by camera_setCOI; actualCoi is eased towards it in camera_update.
vec3_t desiredCoi;
vec3_t actualCoi;
float desiredPan = 0;
float actualPan = 0;
vec3_t actualPos(-4, 0, 1.4f);
pid3_t coiPid;
pid1_t panPid;
pid1_t alignPid;
float alignVel = 0;
mat44_t trf;
mat44_t view;
mat44_t proj;
bool validViewMat = false;

// Multiplies and then clamps: from the start distance 8, a scale of 1.1 gives 8.8, which is raised
// to camera_minDist 10.
void camera_scaleDist(float s) {
    dist *= s;
    if (dist < camera_minDist)
        dist = camera_minDist;
    if (dist > camera_maxDist)
        dist = camera_maxDist;
}

// One correction each way keeps small steps within -pi..pi: 3.0 + 0.5 = 3.5 becomes 3.5 - 2pi ≈
// -2.78.
void camera_changeOrbit(float d) {
    orbitAngle += d;
    if ((double)orbitAngle > PI_D)
        orbitAngle = (float)((double)orbitAngle - 2 * PI_D);
    if ((double)orbitAngle < -PI_D)
        orbitAngle = (float)((double)orbitAngle + 2 * PI_D);
}

// Deltas can never reach straight up or down; only "elevationSetting" can set the angle past this
// limit.
void camera_changeElevation(float d) {
    elevationAngle += d;
    if ((double)elevationAngle > MAX_ELEVATION_D)
        elevationAngle = MAX_ELEVATION;
    else if ((double)elevationAngle < -MAX_ELEVATION_D)
        elevationAngle = -MAX_ELEVATION;
}

// nfy_flt reports an absent key as -FLT_MAX, which equals lowest(), so any real value counts as
// present.
bool present(float v) { return v > std::numeric_limits<float>::lowest(); }

// Keys are applied in a fixed order, so a setting in the same message overrides a delta, and
// settings are stored unclamped.
void onCameraControl(const char* msg) {
    float v = nfy_flt(msg, "distScale");
    if (present(v))
        camera_scaleDist(v);
    v = nfy_flt(msg, "orbitDelta");
    if (present(v))
        camera_changeOrbit(v);
    v = nfy_flt(msg, "elevationDelta");
    if (present(v))
        camera_changeElevation(v);
    v = nfy_flt(msg, "distSetting");
    if (present(v))
        dist = v;
    v = nfy_flt(msg, "orbitSetting");
    if (present(v))
        orbitAngle = v;
    v = nfy_flt(msg, "elevationSetting");
    if (present(v))
        elevationAngle = v;
    v = nfy_flt(msg, "aspectRatio");
    if (present(v))
        camera_setAspectRatio(v, 0.1f, 150);
}

} // namespace

// Gains are negative because pidc feeds the error as actual minus desired.
void camera_init() {
    dist = 8;
    orbitAngle = 2.5f;
    elevationAngle = 0.16f;
    desiredCoi = vec3_t(0, 0, 0);
    actualCoi = vec3_t(0, 0, 0);
    desiredPan = 0;
    actualPan = 0;
    actualPos = vec3_t(-4, 0, 1.4f);
    coiPid.P = -0.07f;
    coiPid.I = -0.06f;
    coiPid.D = -0.008f;
    coiPid.angular = false;
    panPid.P = -0.05f;
    panPid.I = -0.05f;
    panPid.D = -0.01f;
    panPid.angular = true;
    alignPid.P = -0.03f;
    alignPid.I = -0.06f;
    alignPid.D = -0.05f;
    alignPid.angular = false;
    alignVel = 0;
    trf.identity();
    view.identity();
    proj.identity();
    validViewMat = false;
    pid3_reset(coiPid);
    pid1_reset(panPid);
    pid1_reset(alignPid);
    // Once only, however often the camera is initialised.
    nfy_obs_rmv("cameraControl", onCameraControl);
    nfy_obs_add("cameraControl", onCameraControl);
}

// Perspective projection with a 54 degree vertical view: f = 1/tan(27°) ≈ 1.963, and an aspect of
// 1.5 gives at(0,0) ≈ 1.309. Clearing all 16 entries leaves at(3,3) at 0, so w = -z.
void camera_setAspectRatio(float aspect, float zNear, float zFar) {
    const float f = 1.0f / tanf(FOV_RADIANS / 2);
    for (int i = 0; i < 16; ++i)
        proj.data[i] = 0;
    proj.at(0, 0) = f / aspect;
    proj.at(1, 1) = f;
    // Lifts the view axis (and the centre of interest) an eighth of the viewport.
    proj.at(2, 1) = -0.25f;
    proj.at(2, 2) = (zFar + zNear) / (zNear - zFar);
    proj.at(2, 3) = -1;
    proj.at(3, 2) = 2 * zFar * zNear / (zNear - zFar);
}

// Order matters: the smoothed centre and pan are stepped first, then the position is derived from
// them.
void camera_update(float dt) {
    const vec3_t coiSteer = pid3_update(coiPid, dt, actualCoi, desiredCoi);
    actualCoi += coiSteer;

    const float panSteer = pid1_update(panPid, dt, actualPan, desiredPan);
    actualPan += panSteer;
    if ((double)actualPan < -PI_D)
        actualPan = (float)((double)actualPan + 2 * PI_D);
    if ((double)actualPan > PI_D)
        actualPan = (float)((double)actualPan - 2 * PI_D);

    const float a = orbitAngle + actualPan;
    const float e = elevationAngle;
    // With e = 0 and a = 0 the camera sits dist along -x from the centre.
    const vec3_t toCam = vec3_t(-cosf(e) * cosf(a), -cosf(e) * sinf(a), sinf(e)) * dist;
    actualPos = actualCoi + toCam;

    // The horizontal offset is kept, and elevationAngle is rewritten so later frames start from
    // the raised angle. With the centre at z 0 and h = 8, the elevation becomes atan2(0.2, 8) ≈
    // 0.025.
    if (actualPos.z < MIN_Z) {
        const float dx = actualPos.x - actualCoi.x;
        const float dy = actualPos.y - actualCoi.y;
        const float h = sqrtf(dx * dx + dy * dy);
        elevationAngle = atan2f(MIN_Z - actualCoi.z, h);
        actualPos.z = MIN_Z;
    }

    // Camera Z points from the centre back to the camera, so the view looks along -Z.
    vec3_t z = actualPos - actualCoi;
    if (z.lengthSq() > 0)
        z.normalize();
    else
        z = vec3_t(-cosf(elevationAngle) * cosf(a), -cosf(elevationAngle) * sinf(a), sinf(elevationAngle));
    vec3_t x(-z.y, z.x, 0);
    // Looking straight up or down (elevation +-pi/2) leaves no horizontal part:
    // take the right axis from the orbit and pan, the limit of the general case.
    if (x.lengthSq() < 1e-12f)
        x = vec3_t(sinf(a), -cosf(a), 0);
    else
        x.normalize();
    // z × x completes the right-handed basis with Y as screen up.
    const vec3_t y = z.crossProduct(x);

    // trf maps camera space to world space, and view is its inverse.
    trf.setColumn(0, x, 0);
    trf.setColumn(1, y, 0);
    trf.setColumn(2, z, 0);
    trf.setColumn(3, actualPos, 1);
    view = trf.inverse();
}

// Only the target moves; the camera eases there over the following updates.
void camera_setCOI(const vec3_t& c) {
    desiredCoi = c;
    validViewMat = false;
}

// Jumps both values and clears the controller history so no stale integral or derivative causes a
// kick.
void camera_forceCOI(const vec3_t& c) {
    actualCoi = c;
    desiredCoi = c;
    pid3_reset(coiPid);
}

void camera_setPan(float p) {
    desiredPan = p;
    validViewMat = false;
}

void camera_forcePan(float p) {
    actualPan = p;
    desiredPan = p;
    pid1_reset(panPid);
}

// Overwritten by the next camera_update, which recomputes the position from the orbit.
void camera_setPos(const vec3_t& p) {
    actualPos = p;
    validViewMat = false;
}

// dp is the cosine between the camera's back axis and d, and magnitudes below margin are treated
// as zero. The PID output is summed into alignVel, which persists between calls, and alignVel in
// turn drives orbitAngle.
void camera_alignTo(vec3_t d, float margin, float dt) {
    const float dp = camera_camZ().dotProduct(d);
    const float input = fabsf(dp) >= margin ? dp : 0;
    const float steer = pid1_update(alignPid, dt, input, 0);
    alignVel -= steer;
    orbitAngle += dt * alignVel;
}

float camera_dist() { return dist; }
vec3_t camera_pos() { return actualPos; }
vec3_t camera_coi() { return actualCoi; }
float camera_orbit() { return orbitAngle; }
float camera_elevation() { return elevationAngle; }

void camera_getCameraTransform(mat44_t& m) { m = trf; }
void camera_getProjTransform(mat44_t& m) { m = proj; }

// Recomputes view from trf when a setter has cleared validViewMat.
void camera_getViewTransform(mat44_t& m) {
    if (!validViewMat) {
        view = trf.inverse();
        validViewMat = true;
    }
    m = view;
}

// Columns of view are world axes in camera space; columns of trf are camera axes in world space.
vec3_t camera_viewX() { return view.column(0); }
vec3_t camera_viewY() { return view.column(1); }
vec3_t camera_viewZ() { return view.column(2); }
vec3_t camera_viewP() { return view.column(3); }
vec3_t camera_camX() { return trf.column(0); }
vec3_t camera_camY() { return trf.column(1); }
vec3_t camera_camZ() { return trf.column(2); }

// Maps device coordinates to a point one unit in front of the camera, scaling x and y by the
// projection's diagonal; spos.z is ignored. The point (0,0) gives the camera position minus camZ.
vec3_t camera_screenToWorld(vec3_t spos) {
    return camera_camX() * (spos.x / proj.data[0]) + camera_camY() * (spos.y / proj.data[5]) - camera_camZ() +
           trf.column(3);
}
