// Face helpers for the prop and yard models. Details are cut into the faces
// (coplanar colour cells or real recesses) rather than laid on top of them,
// because a decal a few millimetres proud flickers in a 16-bit depth buffer.
#pragma once

#include "modelbuilder.h"

namespace propkit {

// One rectangular face: centre c, unit axes U and V (outward normal U x V),
// half extents hu along U and hv along V.
struct Face {
    V3 c, U, V;
    double hu, hv;
    V3 at(double u, double v) const { return c + U * u + V * v; }
    V3 normal() const { return U.cross(V); }
};

enum { FX0 = 0, FX1, FY0, FY1, FZ0, FZ1 };

inline Face boxFace(double sx, double sy, double sz, double cx, double cy, double cz, int f) {
    const V3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1), c(cx, cy, cz);
    switch (f) {
    case FX0: return Face{c - X * (sx / 2), Z, Y, sz / 2, sy / 2};
    case FX1: return Face{c + X * (sx / 2), Y, Z, sy / 2, sz / 2};
    case FY0: return Face{c - Y * (sy / 2), X, Z, sx / 2, sz / 2};
    case FY1: return Face{c + Y * (sy / 2), Z, X, sz / 2, sx / 2};
    case FZ0: return Face{c - Z * (sz / 2), Y, X, sy / 2, sx / 2};
    default: return Face{c + Z * (sz / 2), X, Y, sx / 2, sy / 2};
    }
}

inline void rect(ModelBuilder& b, const Face& f, double u0, double v0, double u1, double v1) {
    b.quad(f.at(u0, v0), f.at(u1, v0), f.at(u1, v1), f.at(u0, v1));
}

inline void rect(ModelBuilder& b, const Face& f) { rect(b, f, -f.hu, -f.hv, f.hu, f.hv); }

// The face cut into cells at the given positions (strictly inside the face),
// each cell coloured by colour(i, j); a null colour leaves the cell open.
template <class ColourFn>
void grid(ModelBuilder& b, const Face& f, std::vector<double> us, std::vector<double> vs, ColourFn colour) {
    us.insert(us.begin(), -f.hu);
    us.push_back(f.hu);
    vs.insert(vs.begin(), -f.hv);
    vs.push_back(f.hv);
    for (size_t j = 0; j + 1 < vs.size(); ++j)
        for (size_t i = 0; i + 1 < us.size(); ++i) {
            RGB c;
            if (!colour((int)i, (int)j, c))
                continue;
            b.color(c);
            rect(b, f, us[i], vs[j], us[i + 1], vs[j + 1]);
        }
}

// n equal bands across the face, alternating two colours; bands run along V
// when acrossU (cut along U), else along U.
inline void bands(ModelBuilder& b, const Face& f, int n, bool acrossU, RGB c0, RGB c1) {
    std::vector<double> cuts;
    const double h = acrossU ? f.hu : f.hv;
    for (int k = 1; k < n; ++k)
        cuts.push_back(-h + 2 * h * k / n);
    auto col = [&](int i, int j, RGB& c) {
        c = ((acrossU ? i : j) & 1) ? c1 : c0;
        return true;
    };
    if (acrossU)
        grid(b, f, cuts, {}, col);
    else
        grid(b, f, {}, cuts, col);
}

// A panel recessed by depth into the face, inside a border of widths bu, bv;
// back(face) draws the panel's floor.
template <class BackFn>
void panelWith(ModelBuilder& b, const Face& f, double bu, double bv, double depth, RGB frame, BackFn back) {
    const double iu = f.hu - bu, iv = f.hv - bv;
    grid(b, f, {-iu, iu}, {-iv, iv}, [&](int i, int j, RGB& c) {
        c = frame;
        return !(i == 1 && j == 1);
    });
    const V3 d = f.normal() * (-depth);
    back(Face{f.c + d, f.U, f.V, iu, iv});
    if (depth <= 0)
        return;
    // recess walls, facing into the hole
    const V3 p00 = f.at(-iu, -iv), p10 = f.at(iu, -iv), p11 = f.at(iu, iv), p01 = f.at(-iu, iv);
    b.color(frame);
    b.quad(p00, p10, p10 + d, p00 + d);
    b.quad(p10, p11, p11 + d, p10 + d);
    b.quad(p11, p01, p01 + d, p11 + d);
    b.quad(p01, p00, p00 + d, p01 + d);
}

inline void panel(ModelBuilder& b, const Face& f, double bu, double bv, double depth, RGB frame, RGB inner) {
    panelWith(b, f, bu, bv, depth, frame, [&](const Face& back) {
        b.color(inner);
        rect(b, back);
    });
}

// A box whose faces are drawn by a callback (face index, face); the callback
// draws nothing for a face it leaves out.
template <class FaceFn>
void box(ModelBuilder&, double sx, double sy, double sz, double cx, double cy, double cz, FaceFn fn) {
    for (int f = 0; f < 6; ++f)
        fn(f, boxFace(sx, sy, sz, cx, cy, cz, f));
}

// A convex polygon given counter-clockwise seen from outside, as a fan.
inline void polygon(ModelBuilder& b, const std::vector<V3>& p) {
    for (size_t i = 1; i + 1 < p.size(); ++i)
        b.tri(p[0], p[i], p[i + 1]);
}

// Cells on the axis-aligned plane {axis = coord} (axis 0 x, 1 y, 2 z), facing
// +axis when sign > 0, else -axis. The plane's coordinates (a, b) are (y, z),
// (z, x) or (x, y); cuts are absolute positions from the first to the last
// edge. colour(a centre, b centre, RGB&) returns false to leave a cell open.
template <class ColourFn>
void planeCells(ModelBuilder& b, int axis, double coord, int sign, const std::vector<double>& as,
                const std::vector<double>& bs, ColourFn colour) {
    auto P = [&](double a, double c) {
        double v[3];
        v[axis] = coord;
        v[(axis + 1) % 3] = a;
        v[(axis + 2) % 3] = c;
        return V3(v[0], v[1], v[2]);
    };
    for (size_t j = 0; j + 1 < bs.size(); ++j)
        for (size_t i = 0; i + 1 < as.size(); ++i) {
            RGB c;
            if (!colour(0.5 * (as[i] + as[i + 1]), 0.5 * (bs[j] + bs[j + 1]), c))
                continue;
            b.color(c);
            const V3 p00 = P(as[i], bs[j]), p10 = P(as[i + 1], bs[j]), p11 = P(as[i + 1], bs[j + 1]),
                     p01 = P(as[i], bs[j + 1]);
            if (sign > 0)
                b.quad(p00, p10, p11, p01);
            else
                b.quad(p00, p01, p11, p10);
        }
}

// Maps builder space so that local (x, y, z) lands on world (y, z, x): an
// outline drawn in local XY then lies in the world's YZ plane, extruded along X.
inline void toYZ(ModelBuilder& b) { b.rotate(1, 1, 1, 2 * M_PI / 3); }

// A quad in whichever winding faces along n.
inline void quadN(ModelBuilder& b, V3 p0, V3 p1, V3 p2, V3 p3, V3 n) {
    if ((p1 - p0).cross(p2 - p0).dot(n) >= 0)
        b.quad(p0, p1, p2, p3);
    else
        b.quad(p0, p3, p2, p1);
}

inline void triN(ModelBuilder& b, V3 p0, V3 p1, V3 p2, V3 n) {
    if ((p1 - p0).cross(p2 - p0).dot(n) >= 0)
        b.tri(p0, p1, p2);
    else
        b.tri(p0, p2, p1);
}

// A plate between axis = c0 and axis = c1 whose outline is a set of grid cells
// in the plane coordinates (a, b) of planeCells. cell(a centre, b centre,
// side, RGB&) tells whether the cell is solid and gives the colour of its face
// on side -1 (at c0) or +1 (at c1). Outer and hole rims get the colour rim.
template <class CellFn>
void plate(ModelBuilder& b, int axis, double c0, double c1, const std::vector<double>& as,
           const std::vector<double>& bs, RGB rim, CellFn cell) {
    const int na = (int)as.size() - 1, nb = (int)bs.size() - 1;
    auto solid = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= na || j >= nb)
            return false;
        RGB c;
        return (bool)cell(0.5 * (as[i] + as[i + 1]), 0.5 * (bs[j] + bs[j + 1]), 1, c);
    };
    auto P = [&](double w, double a, double c) {
        double v[3];
        v[axis] = w;
        v[(axis + 1) % 3] = a;
        v[(axis + 2) % 3] = c;
        return V3(v[0], v[1], v[2]);
    };
    auto dir = [&](int k, double sgn) {
        double v[3] = {0, 0, 0};
        v[k] = sgn;
        return V3(v[0], v[1], v[2]);
    };
    for (int side = -1; side <= 1; side += 2) {
        const double w = side < 0 ? c0 : c1;
        planeCells(b, axis, w, side, as, bs, [&](double a, double c, RGB& col) { return cell(a, c, side, col); });
    }
    b.color(rim);
    for (int j = 0; j < nb; ++j)
        for (int i = 0; i < na; ++i) {
            if (!solid(i, j))
                continue;
            const double a0 = as[i], a1 = as[i + 1], e0 = bs[j], e1 = bs[j + 1];
            if (!solid(i - 1, j))
                quadN(b, P(c0, a0, e0), P(c1, a0, e0), P(c1, a0, e1), P(c0, a0, e1), dir((axis + 1) % 3, -1));
            if (!solid(i + 1, j))
                quadN(b, P(c0, a1, e0), P(c1, a1, e0), P(c1, a1, e1), P(c0, a1, e1), dir((axis + 1) % 3, 1));
            if (!solid(i, j - 1))
                quadN(b, P(c0, a0, e0), P(c1, a0, e0), P(c1, a1, e0), P(c0, a1, e0), dir((axis + 2) % 3, -1));
            if (!solid(i, j + 1))
                quadN(b, P(c0, a0, e1), P(c1, a0, e1), P(c1, a1, e1), P(c0, a1, e1), dir((axis + 2) % 3, 1));
        }
}

} // namespace propkit
