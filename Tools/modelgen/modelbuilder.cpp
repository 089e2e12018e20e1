/*
 * Builds triangle meshes for models out of primitives placed by a stack of 3×4 affine transforms.
 * translate, scale and rotate multiply onto the top of the stack; push and pop bracket a part, and
 * the bottom identity is never popped. Every primitive (box, frustum, sphere, capsule, extrusion,
 * wedge, lathe, heightfield) ends in tri, which transforms the corners by the top matrix, restores
 * the winding under a mirroring transform, drops triangles with no area and appends the rest to
 * tris with the current colour col. Build functions are collected by name in a global registry
 * through ModelRegistration objects.
 */
#include "modelbuilder.h"

#include <cmath>

double V3::length() const { return std::sqrt(x * x + y * y + z * z); }
V3 V3::normalized() const {
    const double l = length();
    // A zero-length vector returns zero instead of dividing by zero.
    return l > 0 ? V3(x / l, y / l, z / l) : V3(0, 0, 0);
}

std::vector<std::pair<std::string, ModelBuildFn>>& modelRegistry() {
    // Being function-local, the registry is constructed on first use, so static ModelRegistration
    // objects in other files can add to it at any point during static initialisation.
    static std::vector<std::pair<std::string, ModelBuildFn>> r;
    return r;
}

// Entries are appended in the order the registrations run; a repeated name is added again, not
// checked.
ModelRegistration::ModelRegistration(const char* name, ModelBuildFn fn) { modelRegistry().push_back({name, fn}); }

ModelBuilder::ModelBuilder() {
    // M is row-major, 3 rows × 4 columns (m[i*4+j]); column 3 holds the translation, and the
    // bottom row (0, 0, 0, 1) is implied.
    M id = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}};
    stack.push_back(id);
}

void ModelBuilder::push() { stack.push_back(stack.back()); }
// The base entry always stays, so stack.back() is valid even after an extra pop.
void ModelBuilder::pop() {
    if (stack.size() > 1)
        stack.pop_back();
}

// Sets top = top × r, so r acts on points first, in the part's local frame; for example,
// translate(1,0,0) then scale(2,2,2) maps (1,0,0) to (2,0,0) and then to (3,0,0).
void ModelBuilder::mulTop(const M& r) {
    const M& a = stack.back();
    M o;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k)
                s += a.m[i * 4 + k] * r.m[k * 4 + j];
            // With the implied bottom row (0,0,0,1), the translation column picks up a's own
            // translation once.
            if (j == 3)
                s += a.m[i * 4 + 3];
            o.m[i * 4 + j] = s;
        }
    }
    stack.back() = o;
}

void ModelBuilder::translate(double x, double y, double z) {
    M t = {{1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z}};
    mulTop(t);
}

void ModelBuilder::scale(double sx, double sy, double sz) {
    M t = {{sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0}};
    mulTop(t);
}

// The angle a is in radians, and a positive a turns counter-clockwise when looking down the axis
// toward its origin; the axis is normalised first, so its length does not matter.
void ModelBuilder::rotate(double ax, double ay, double az, double a) {
    V3 u = V3(ax, ay, az).normalized();
    const double c = std::cos(a), s = std::sin(a), t = 1 - c;
    M r = {{t * u.x * u.x + c, t * u.x * u.y - s * u.z, t * u.x * u.z + s * u.y, 0, t * u.x * u.y + s * u.z,
            t * u.y * u.y + c, t * u.y * u.z - s * u.x, 0, t * u.x * u.z - s * u.y, t * u.y * u.z + s * u.x,
            t * u.z * u.z + c, 0}};
    mulTop(r);
}

V3 ModelBuilder::xf(const V3& p) const {
    const M& a = stack.back();
    return V3(a.m[0] * p.x + a.m[1] * p.y + a.m[2] * p.z + a.m[3], a.m[4] * p.x + a.m[5] * p.y + a.m[6] * p.z + a.m[7],
              a.m[8] * p.x + a.m[9] * p.y + a.m[10] * p.z + a.m[11]);
}

void ModelBuilder::tri(V3 a, V3 b, V3 c) {
    Tri t;
    t.p[0] = xf(a);
    t.p[1] = xf(b);
    t.p[2] = xf(c);
    // A mirroring transform flips the winding back.
    const M& m = stack.back();
    // This is the determinant of the 3×3 linear part; scale(-1, 1, 1) gives -1, and swapping two
    // corners keeps the face pointing outward.
    const double det = m.m[0] * (m.m[5] * m.m[10] - m.m[6] * m.m[9]) - m.m[1] * (m.m[4] * m.m[10] - m.m[6] * m.m[8]) +
                       m.m[2] * (m.m[4] * m.m[9] - m.m[5] * m.m[8]);
    if (det < 0)
        std::swap(t.p[1], t.p[2]);
    // The area test uses the transformed corners, so a zero scale on one axis drops every face it
    // flattens.
    const V3 n = (t.p[1] - t.p[0]).cross(t.p[2] - t.p[0]);
    if (n.length() < 1e-12)
        return; // degenerate
    t.c = col;
    tris.push_back(t);
}

// The corners must go around the face in order; it is split along the a–c diagonal.
void ModelBuilder::quad(V3 a, V3 b, V3 c, V3 d) {
    tri(a, b, c);
    tri(a, c, d);
}

void ModelBuilder::box(double sx, double sy, double sz, double cx, double cy, double cz) {
    // 63 sets all six face bits.
    boxFaces(sx, sy, sz, cx, cy, cz, 63);
}

// The mask bits are 1 = -x, 2 = +x, 4 = -y, 8 = +y, 16 = -z and 32 = +z; each face is wound
// counter-clockwise seen from outside, for example the -x face has the normal (-1, 0, 0).
void ModelBuilder::boxFaces(double sx, double sy, double sz, double cx, double cy, double cz, int mask) {
    const double x0 = cx - sx / 2, x1 = cx + sx / 2, y0 = cy - sy / 2, y1 = cy + sy / 2, z0 = cz - sz / 2,
                 z1 = cz + sz / 2;
    if (mask & 1)
        quad(V3(x0, y0, z0), V3(x0, y0, z1), V3(x0, y1, z1), V3(x0, y1, z0));
    if (mask & 2)
        quad(V3(x1, y0, z0), V3(x1, y1, z0), V3(x1, y1, z1), V3(x1, y0, z1));
    if (mask & 4)
        quad(V3(x0, y0, z0), V3(x1, y0, z0), V3(x1, y0, z1), V3(x0, y0, z1));
    if (mask & 8)
        quad(V3(x0, y1, z0), V3(x0, y1, z1), V3(x1, y1, z1), V3(x1, y1, z0));
    if (mask & 16)
        quad(V3(x0, y0, z0), V3(x0, y1, z0), V3(x1, y1, z0), V3(x1, y0, z0));
    if (mask & 32)
        quad(V3(x0, y0, z1), V3(x1, y0, z1), V3(x1, y1, z1), V3(x0, y1, z1));
}

// Makes n segments around the z axis, with radius r0 at z0 and r1 at z1; a radius of zero turns
// that end into a cone tip, and caps fan out from the axis.
void ModelBuilder::frustum(double r0, double r1, double z0, double z1, int n, bool caps) {
    for (int i = 0; i < n; ++i) {
        // For n = 4, a0 takes the values 0, π/2, π and 3π/2.
        const double a0 = 2 * M_PI * i / n, a1 = 2 * M_PI * (i + 1) / n;
        const V3 b0(r0 * std::cos(a0), r0 * std::sin(a0), z0), b1(r0 * std::cos(a1), r0 * std::sin(a1), z0);
        const V3 t0(r1 * std::cos(a0), r1 * std::sin(a0), z1), t1(r1 * std::cos(a1), r1 * std::sin(a1), z1);
        if (r1 > 0 && r0 > 0)
            quad(b0, b1, t1, t0);
        else if (r1 > 0)
            tri(b0, t1, t0);
        else
            tri(b0, b1, t0);
        if (caps) {
            // The bottom cap lists b1 before b0 so that it faces down, while the top cap faces up.
            if (r0 > 0)
                tri(V3(0, 0, z0), b1, b0);
            if (r1 > 0)
                tri(V3(0, 0, z1), t0, t1);
        }
    }
}

void ModelBuilder::cylinder(double radius, double length, int n, bool caps) {
    frustum(radius, radius, -length / 2, length / 2, n, caps);
}

void ModelBuilder::sphere(double radius, int n, int rings) {
    for (int r = 0; r < rings; ++r) {
        // The latitude runs from -π/2 to π/2 over the rings; on the first and last ring two
        // corners meet at the pole, so one triangle replaces the quad.
        const double p0 = M_PI * r / rings - M_PI / 2, p1 = M_PI * (r + 1) / rings - M_PI / 2;
        for (int i = 0; i < n; ++i) {
            const double a0 = 2 * M_PI * i / n, a1 = 2 * M_PI * (i + 1) / n;
            auto pt = [&](double a, double p) {
                return V3(radius * std::cos(p) * std::cos(a), radius * std::cos(p) * std::sin(a), radius * std::sin(p));
            };
            const V3 a = pt(a0, p0), b = pt(a1, p0), c = pt(a1, p1), d = pt(a0, p1);
            if (r == 0)
                tri(a, c, d);
            else if (r == rings - 1)
                tri(a, b, c);
            else
                quad(a, b, c, d);
        }
    }
}

void ModelBuilder::capsule(double radius, double length, int n, int rings) {
    // rings is halved with rounding down but kept at least 1, so rings = 5 gives 4 rings; the
    // lower half is moved down by length/2 and the upper half up by the same amount.
    const int half = rings / 2 > 0 ? rings / 2 : 1;
    for (int r = 0; r < 2 * half; ++r) {
        const double p0 = M_PI * r / (2 * half) - M_PI / 2, p1 = M_PI * (r + 1) / (2 * half) - M_PI / 2;
        const double off = (r < half) ? -length / 2 : length / 2;
        for (int i = 0; i < n; ++i) {
            const double a0 = 2 * M_PI * i / n, a1 = 2 * M_PI * (i + 1) / n;
            auto pt = [&](double a, double p) {
                return V3(radius * std::cos(p) * std::cos(a), radius * std::cos(p) * std::sin(a),
                          radius * std::sin(p) + off);
            };
            const V3 a = pt(a0, p0), b = pt(a1, p0), c = pt(a1, p1), d = pt(a0, p1);
            if (r == 0)
                tri(a, c, d);
            else if (r == 2 * half - 1)
                tri(a, b, c);
            else
                quad(a, b, c, d);
        }
    }
    // An uncapped tube joins the two equators at ±length/2.
    frustum(radius, radius, -length / 2, length / 2, n, false);
}

namespace {
// Returns the z part of (a - o) × (b - o), which is positive when o, a, b turn counter-clockwise.
double cross2(const V2& o, const V2& a, const V2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool pointInTri(const V2& p, const V2& a, const V2& b, const V2& c) {
    const double d1 = cross2(a, b, p), d2 = cross2(b, c, p), d3 = cross2(c, a, p);
    // Points on an edge count as inside, so a vertex lying on a candidate ear blocks that ear.
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// Ear clipping of a counter-clockwise simple polygon.
std::vector<int> triangulate(std::vector<V2> pts) {
    std::vector<int> idx, out;
    double area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const V2 &a = pts[i], &b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    for (size_t i = 0; i < pts.size(); ++i)
        idx.push_back((int)i);
    if (area < 0)
        std::reverse(idx.begin(), idx.end());
    int guard = 0;
    while (idx.size() > 3 && guard++ < 100000) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            const int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            // Reflex or collinear corners cannot be ears.
            if (cross2(pts[ia], pts[ib], pts[ic]) <= 1e-12)
                continue;
            bool inside = false;
            for (int j : idx)
                if (j != ia && j != ib && j != ic && pointInTri(pts[j], pts[ia], pts[ib], pts[ic])) {
                    inside = true;
                    break;
                }
            if (inside)
                continue;
            out.push_back(ia);
            out.push_back(ib);
            out.push_back(ic);
            // The ear tip is removed, and the scan starts again from the first vertex.
            idx.erase(idx.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped)
            break;
    }
    if (idx.size() == 3) {
        out.push_back(idx[0]);
        out.push_back(idx[1]);
        out.push_back(idx[2]);
    }
    return out;
}
} // namespace

void ModelBuilder::extrude(const std::vector<V2>& outline, double z0, double z1, bool caps) {
    std::vector<V2> pts = outline;
    double area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const V2 &a = pts[i], &b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The outline is reversed to counter-clockwise, so the side quads face outward.
    if (area < 0)
        std::reverse(pts.begin(), pts.end());
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const V2 &a = pts[i], &b = pts[(i + 1) % n];
        quad(V3(a.x, a.y, z0), V3(b.x, b.y, z0), V3(b.x, b.y, z1), V3(a.x, a.y, z1));
    }
    if (caps) {
        const std::vector<int> t = triangulate(pts);
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const V2 &a = pts[t[i]], &b = pts[t[i + 1]], &c = pts[t[i + 2]];
            // The top cap faces +z; the bottom cap swaps b and c so that it faces -z.
            tri(V3(a.x, a.y, z1), V3(b.x, b.y, z1), V3(c.x, c.y, z1));
            tri(V3(a.x, a.y, z0), V3(c.x, c.y, z0), V3(b.x, b.y, z0));
        }
    }
}

// The bottom is at z = 0 and the slope rises along x from height 0 at x = 0 to sz at x = sx; the
// wedge is centred on y.
void ModelBuilder::wedge(double sx, double sy, double sz) {
    const double y0 = -sy / 2, y1 = sy / 2;
    // bottom
    quad(V3(0, y0, 0), V3(0, y1, 0), V3(sx, y1, 0), V3(sx, y0, 0));
    // back (vertical face at x = sx)
    quad(V3(sx, y0, 0), V3(sx, y1, 0), V3(sx, y1, sz), V3(sx, y0, sz));
    // slope
    quad(V3(0, y0, 0), V3(sx, y0, sz), V3(sx, y1, sz), V3(0, y1, 0));
    // sides
    tri(V3(0, y0, 0), V3(sx, y0, 0), V3(sx, y0, sz));
    tri(V3(0, y1, 0), V3(sx, y1, sz), V3(sx, y1, 0));
}

// Each profile point is (radius, height) about the z axis; a radius of 1e-9 or less counts as on
// the axis, and a span with both ends on the axis adds nothing.
void ModelBuilder::lathe(const std::vector<V2>& prof, int n) {
    for (size_t k = 0; k + 1 < prof.size(); ++k) {
        const V2 &p0 = prof[k], &p1 = prof[k + 1];
        for (int i = 0; i < n; ++i) {
            const double a0 = 2 * M_PI * i / n, a1 = 2 * M_PI * (i + 1) / n;
            const V3 b0(p0.x * std::cos(a0), p0.x * std::sin(a0), p0.y), b1(p0.x * std::cos(a1), p0.x * std::sin(a1), p0.y);
            const V3 t0(p1.x * std::cos(a0), p1.x * std::sin(a0), p1.y), t1(p1.x * std::cos(a1), p1.x * std::sin(a1), p1.y);
            if (p0.x > 1e-9 && p1.x > 1e-9)
                quad(b0, b1, t1, t0);
            else if (p1.x > 1e-9)
                tri(b0, t1, t0);
            else if (p0.x > 1e-9)
                tri(b0, b1, t0);
        }
    }
}

void ModelBuilder::heightfield(double x0, double y0, double x1, double y1, int nx, int ny,
                               const std::function<double(double, double)>& height,
                               const std::function<RGB(double, double, double)>& colourAt, bool skirt, double zBottom) {
    const RGB keep = col;
    auto P = [&](int i, int j) {
        // Cell corner (i, j) lies at fraction i/nx across x and j/ny across y; for example, nx = 4
        // puts i = 1 a quarter of the way from x0 to x1.
        const double x = x0 + (x1 - x0) * i / nx, y = y0 + (y1 - y0) * j / ny;
        return V3(x, y, height(x, y));
    };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const V3 a = P(i, j), b = P(i + 1, j), c = P(i + 1, j + 1), d = P(i, j + 1);
            if (colourAt) {
                const V3 m = (a + b + c + d) * 0.25;
                // The cell's colour comes from its corner average, and it sets col for both of its
                // triangles.
                col = colourAt(m.x, m.y, m.z);
            }
            // Split along the shorter diagonal for a smoother surface.
            if (std::fabs(a.z - c.z) <= std::fabs(b.z - d.z)) {
                tri(a, b, c);
                tri(a, c, d);
            } else {
                tri(a, b, d);
                tri(b, c, d);
            }
        }
    // The caller's colour comes back for the skirt and for anything drawn later.
    col = keep;
    if (skirt) {
        for (int i = 0; i < nx; ++i) {
            V3 a = P(i, 0), b = P(i + 1, 0);
            quad(V3(a.x, a.y, zBottom), V3(b.x, b.y, zBottom), b, a);
            // The far edges take their two points in the opposite order, so every skirt wall faces
            // outward.
            a = P(i + 1, ny);
            b = P(i, ny);
            quad(V3(a.x, a.y, zBottom), V3(b.x, b.y, zBottom), b, a);
        }
        for (int j = 0; j < ny; ++j) {
            V3 a = P(nx, j), b = P(nx, j + 1);
            quad(V3(a.x, a.y, zBottom), V3(b.x, b.y, zBottom), b, a);
            a = P(0, j + 1);
            b = P(0, j);
            quad(V3(a.x, a.y, zBottom), V3(b.x, b.y, zBottom), b, a);
        }
    }
}
