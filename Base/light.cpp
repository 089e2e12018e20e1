/*
 * Holds the one light as file-scope state: a position, a centre of interest and an orthographic
 * projection. The setters only mark the view stale, and light_update rebuilds trf and view when it
 * is stale, so the view getter returns the matrix from the last light_update.
 */
#include "light.h"

namespace {

vec3_t pos;
vec3_t coi;
mat44_t proj;
mat44_t trf;
mat44_t view;
bool validViewMat = false;

} // namespace

void light_init() {
    trf.identity();
    view.identity();
    proj.identity();
    pos = vec3_t(0, 0, 50);
    coi = vec3_t(0, 0, 0);
    // The default box is 80 by 80 units, from depth 10 to 290.
    light_setProjectionSize(40, 10, 290);
}

// The box is symmetric, so the offset terms at(3,0) and at(3,1) come out 0.
void light_setProjectionSize(float projsz, float near, float far) {
    const float left = -projsz, right = projsz, bottom = -projsz, top = projsz;
    const float r_l = right - left, t_b = top - bottom, f_n = far - near;
    proj.identity();
    proj.at(0, 0) = 2 / r_l;
    proj.at(1, 1) = 2 / t_b;
    proj.at(2, 2) = -2 / f_n;
    proj.at(3, 0) = -(right + left) / r_l;
    proj.at(3, 1) = -(top + bottom) / t_b;
    proj.at(3, 2) = -(far + near) / f_n;
    proj.at(3, 3) = 1;
    validViewMat = false;
}

void light_setPos(const vec3_t& p) {
    pos = p;
    validViewMat = false;
}

void light_setCOI(const vec3_t& c) {
    coi = c;
    validViewMat = false;
}

vec3_t light_pos() { return pos; }

vec3_t light_dir() {
    vec3_t d = coi - pos;
    d.normalize();
    return d;
}

// Skips the rebuild while no setter has run since the last one.
void light_update(float) {
    if (validViewMat)
        return;
    vec3_t z = pos - coi;
    z.normalize();
    const vec3_t up(0, 1, 0);
    // World +Y acts as the up hint when choosing the light's right axis.
    vec3_t x = up.crossProduct(z);
    x.normalize();
    const vec3_t y = z.crossProduct(x);
    trf.setColumn(0, x, 0);
    trf.setColumn(1, y, 0);
    trf.setColumn(2, z, 0);
    trf.setColumn(3, pos, 1);
    view = trf.inverse();
    validViewMat = true;
}

void light_getViewTransform(mat44_t& mat) { mat = view; }
void light_getProjTransform(mat44_t& mat) { mat = proj; }
