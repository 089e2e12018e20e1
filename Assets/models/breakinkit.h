// Building kit for the hangar and tomb grounds. Floors are grids of coplanar
// cells whose cuts follow the painted markings (a decal a few millimetres proud
// flickers and is a step for the wheels); solids are boxes and skewed boxes
// whose faces are cut into cells of about a metre, so the collision mesh has
// no long slivers.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "modelbuilder.h"

namespace breakinkit {

struct Paint {
    double x0, y0, x1, y1;
    RGB c;
};

// Sorted, de-duplicated cut positions over [a, b]: even steps no longer than
// maxCell plus every extra cut that falls strictly inside.
inline std::vector<double> cuts(double a, double b, double maxCell, const std::vector<double>& extra) {
    std::vector<double> inside, v;
    for (double e : extra)
        if (e > a + 1e-6 && e < b - 1e-6)
            inside.push_back(e);
    const int n = std::max(1, (int)std::ceil((b - a) / maxCell - 1e-9));
    for (int i = 0; i <= n; ++i) {
        const double s = a + (b - a) * i / n;
        // a step right beside a paint edge would leave a sliver: the edge serves instead
        bool near = false;
        for (double e : inside)
            near = near || std::fabs(e - s) < 0.05;
        if (i == 0 || i == n || !near)
            v.push_back(s);
    }
    v.insert(v.end(), inside.begin(), inside.end());
    std::sort(v.begin(), v.end());
    std::vector<double> out;
    for (double x : v)
        if (out.empty() || x - out.back() > 1e-6)
            out.push_back(x);
    return out;
}

typedef std::function<double(double, double)> HeightFn;
typedef std::function<RGB(double, double)> BaseFn;

// A floor (or any surface over XY) on [x0,x1] x [y0,y1]: cells of at most
// maxCell, cut along every paint edge; a cell takes the colour of the last
// paint covering its centre, else base(centre). height(x, y) gives z.
inline void floor(ModelBuilder& b, double x0, double y0, double x1, double y1, double maxCell,
                  const std::vector<Paint>& paints, const BaseFn& base, const HeightFn& height) {
    std::vector<double> ex, ey;
    for (const Paint& p : paints) {
        ex.push_back(p.x0);
        ex.push_back(p.x1);
        ey.push_back(p.y0);
        ey.push_back(p.y1);
    }
    const std::vector<double> xs = cuts(x0, x1, maxCell, ex), ys = cuts(y0, y1, maxCell, ey);
    for (size_t j = 0; j + 1 < ys.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            const double ax = xs[i], bx = xs[i + 1], ay = ys[j], by = ys[j + 1];
            const double cx = 0.5 * (ax + bx), cy = 0.5 * (ay + by);
            RGB c = base(cx, cy);
            for (const Paint& p : paints)
                if (cx > p.x0 && cx < p.x1 && cy > p.y0 && cy < p.y1)
                    c = p.c;
            b.color(c);
            b.quad(V3(ax, ay, height(ax, ay)), V3(bx, ay, height(bx, ay)), V3(bx, by, height(bx, by)),
                   V3(ax, by, height(ax, by)));
        }
}

inline void flatFloor(ModelBuilder& b, double x0, double y0, double x1, double y1, double z, double maxCell,
                      const std::vector<Paint>& paints, const BaseFn& base) {
    floor(b, x0, y0, x1, y1, maxCell, paints, base, [z](double, double) { return z; });
}

// One bilinear face a-b-c-d (counter-clockwise seen from outside) cut into
// cells of at most maxCell.
inline void patch(ModelBuilder& b, const V3& a, const V3& bb, const V3& c, const V3& d, double maxCell) {
    const double lu = std::max((bb - a).length(), (c - d).length()), lv = std::max((d - a).length(), (c - bb).length());
    const int nu = std::max(1, (int)std::ceil(lu / maxCell - 1e-9)), nv = std::max(1, (int)std::ceil(lv / maxCell - 1e-9));
    auto P = [&](double u, double v) {
        return a * ((1 - u) * (1 - v)) + bb * (u * (1 - v)) + c * (u * v) + d * ((1 - u) * v);
    };
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            const double u0 = (double)i / nu, u1 = (double)(i + 1) / nu, v0 = (double)j / nv,
                         v1 = (double)(j + 1) / nv;
            b.quad(P(u0, v0), P(u1, v0), P(u1, v1), P(u0, v1));
        }
}

enum { NX0 = 1, NX1 = 2, NY0 = 4, NY1 = 8, NZ0 = 16, NZ1 = 32, ALL = 63, NOBOTTOM = 63 & ~16 };

// A skewed box from its eight corners c[i + 2j + 4k] (i along x, j along y,
// k along z), faces chosen by mask, each cut into cells of at most maxCell.
inline void hexa(ModelBuilder& b, const V3 c[8], double maxCell = 1.2, int mask = ALL) {
    if (mask & NX0)
        patch(b, c[0], c[4], c[6], c[2], maxCell);
    if (mask & NX1)
        patch(b, c[1], c[3], c[7], c[5], maxCell);
    if (mask & NY0)
        patch(b, c[0], c[1], c[5], c[4], maxCell);
    if (mask & NY1)
        patch(b, c[2], c[6], c[7], c[3], maxCell);
    if (mask & NZ0)
        patch(b, c[0], c[2], c[3], c[1], maxCell);
    if (mask & NZ1)
        patch(b, c[4], c[5], c[7], c[6], maxCell);
}

// Axis-aligned box between two corners.
inline void block(ModelBuilder& b, double x0, double y0, double z0, double x1, double y1, double z1,
                  int mask = NOBOTTOM, double maxCell = 1.2) {
    const V3 c[8] = {V3(x0, y0, z0), V3(x1, y0, z0), V3(x0, y1, z0), V3(x1, y1, z0),
                     V3(x0, y0, z1), V3(x1, y0, z1), V3(x0, y1, z1), V3(x1, y1, z1)};
    hexa(b, c, maxCell, mask);
}

// A bar of section w x h between two points (beams, rafters, rails): thin and
// out of reach, so its faces are not cut unless maxCell asks for it.
inline void bar(ModelBuilder& b, const V3& p, const V3& q, double w, double h = -1, double maxCell = 50) {
    if (h < 0)
        h = w;
    const V3 d = (q - p).normalized();
    V3 side = d.cross(V3(0, 0, 1));
    if (side.length() < 1e-6)
        side = V3(0, 1, 0);
    side = side.normalized();
    const V3 upv = side.cross(d).normalized();
    const V3 s = side * (w / 2), u = upv * (h / 2);
    // corners: i along the bar, j along -side.. +side, k along -up.. +up; keep the x-y-z handedness
    const V3 c[8] = {p - s - u, q - s - u, p + s - u, q + s - u, p - s + u, q - s + u, p + s + u, q + s + u};
    // (d, side, up) is left-handed when side = d x z; swap the side to keep faces outward
    const V3 cc[8] = {c[2], c[3], c[0], c[1], c[6], c[7], c[4], c[5]};
    hexa(b, (d.cross(side).dot(upv) > 0) ? c : cc, maxCell, ALL);
}

// Vertical cylinder (or frustum) standing on z0.
inline void post(ModelBuilder& b, double x, double y, double z0, double z1, double r0, double r1, int seg,
                 bool caps = true) {
    b.push();
    b.translate(x, y, 0);
    b.frustum(r0, r1, z0, z1, seg, caps);
    b.pop();
}

} // namespace breakinkit
