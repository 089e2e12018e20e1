// Shared pieces of the driving-test and crane-test grounds: a flat floor whose
// markings are cut into it as coplanar cells (a decal a few millimetres proud
// flickers in a 16-bit depth buffer, and a raised line would be a step for the
// wheels and a ledge for a ball), plus the small scenery kit (cars, trees,
// fences, buildings) that these grounds are dressed with.
#pragma once

#include <map>
#include <tuple>

#include "modelbuilder.h"

namespace skillskit {

inline double cross2(const V2& o, const V2& a, const V2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

inline double area2(const std::vector<V2>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const V2 &u = p[i], &v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

// Keeps the part of convex polygon p on the left of the directed line a->b
// (keepLeft) or on its right.
inline std::vector<V2> clipHalf(const std::vector<V2>& p, const V2& a, const V2& b, bool keepLeft) {
    std::vector<V2> out;
    const size_t n = p.size();
    auto side = [&](const V2& q) {
        const double s = cross2(a, b, q);
        return keepLeft ? s : -s;
    };
    for (size_t i = 0; i < n; ++i) {
        const V2 &cur = p[i], &nxt = p[(i + 1) % n];
        const double sc = side(cur), sn = side(nxt);
        if (sc >= 0)
            out.push_back(cur);
        if ((sc > 0 && sn < 0) || (sc < 0 && sn > 0)) {
            const double t = sc / (sc - sn);
            out.push_back(V2(cur.x + (nxt.x - cur.x) * t, cur.y + (nxt.y - cur.y) * t));
        }
    }
    // drop repeated points left by cuts through vertices
    std::vector<V2> clean;
    for (const V2& q : out)
        if (clean.empty() || std::fabs(q.x - clean.back().x) + std::fabs(q.y - clean.back().y) > 1e-9)
            clean.push_back(q);
    while (clean.size() > 1 &&
           std::fabs(clean.front().x - clean.back().x) + std::fabs(clean.front().y - clean.back().y) <= 1e-9)
        clean.pop_back();
    return clean;
}

// A flat floor at one height made of convex coloured cells. Paint splits the
// cells it covers; emit welds every vertex that lies on a neighbour's edge into
// that edge, so the mesh has no T-junctions (no cracks when drawn).
class Floor {
  public:
    struct Cell {
        std::vector<V2> p; // counter-clockwise
        RGB c;
    };

    // Rectangle [x0,x1] x [y0,y1] in cells no larger than maxCell.
    void rect(double x0, double y0, double x1, double y1, double maxCell, const RGB& c) {
        const int nx = std::max(1, (int)std::ceil((x1 - x0) / maxCell - 1e-9));
        const int ny = std::max(1, (int)std::ceil((y1 - y0) / maxCell - 1e-9));
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const double ax = x0 + (x1 - x0) * i / nx, bx = x0 + (x1 - x0) * (i + 1) / nx;
                const double ay = y0 + (y1 - y0) * j / ny, by = y0 + (y1 - y0) * (j + 1) / ny;
                cells.push_back(Cell{{V2(ax, ay), V2(bx, ay), V2(bx, by), V2(ax, by)}, c});
            }
    }

    // Paints convex polygon m (either winding) with colour c.
    void paint(std::vector<V2> m, const RGB& c) {
        if (area2(m) < 0)
            std::reverse(m.begin(), m.end());
        std::vector<Cell> next;
        for (const Cell& cell : cells) {
            if (!overlaps(cell.p, m)) {
                next.push_back(cell);
                continue;
            }
            std::vector<V2> rest = cell.p;
            for (size_t e = 0; e < m.size() && rest.size() >= 3; ++e) {
                const V2 &a = m[e], &b2 = m[(e + 1) % m.size()];
                std::vector<V2> out = clipHalf(rest, a, b2, false);
                if (out.size() >= 3 && std::fabs(area2(out)) > 1e-10)
                    next.push_back(Cell{out, cell.c});
                rest = clipHalf(rest, a, b2, true);
            }
            if (rest.size() >= 3 && std::fabs(area2(rest)) > 1e-10)
                next.push_back(Cell{rest, c});
        }
        cells.swap(next);
    }

    void paintRect(double x0, double y0, double x1, double y1, const RGB& c) {
        paint({V2(x0, y0), V2(x1, y0), V2(x1, y1), V2(x0, y1)}, c);
    }

    // A straight stripe of width w from a to b.
    void paintLine(V2 a, V2 b, double w, const RGB& c) {
        double dx = b.x - a.x, dy = b.y - a.y;
        const double l = std::sqrt(dx * dx + dy * dy);
        dx /= l;
        dy /= l;
        const double nx = -dy * w / 2, ny = dx * w / 2;
        paint({V2(a.x + nx, a.y + ny), V2(a.x - nx, a.y - ny), V2(b.x - nx, b.y - ny), V2(b.x + nx, b.y + ny)}, c);
    }

    // An arc stripe of radius r (centre line) and width w from angle a0 to a1 in n pieces.
    void paintArc(double cx, double cy, double r, double w, double a0, double a1, int n, const RGB& c) {
        const double ri = r - w / 2, ro = r + w / 2;
        for (int i = 0; i < n; ++i) {
            const double t0 = a0 + (a1 - a0) * i / n, t1 = a0 + (a1 - a0) * (i + 1) / n;
            paint({V2(cx + ri * std::cos(t0), cy + ri * std::sin(t0)),
                   V2(cx + ro * std::cos(t0), cy + ro * std::sin(t0)),
                   V2(cx + ro * std::cos(t1), cy + ro * std::sin(t1)),
                   V2(cx + ri * std::cos(t1), cy + ri * std::sin(t1))},
                  c);
        }
    }

    // A filled disc segment (pie slices) of radius r.
    void paintDisc(double cx, double cy, double r, double a0, double a1, int n, const RGB& c) {
        for (int i = 0; i < n; ++i) {
            const double t0 = a0 + (a1 - a0) * i / n, t1 = a0 + (a1 - a0) * (i + 1) / n;
            paint({V2(cx, cy), V2(cx + r * std::cos(t0), cy + r * std::sin(t0)),
                   V2(cx + r * std::cos(t1), cy + r * std::sin(t1))},
                  c);
        }
    }

    void emit(ModelBuilder& b, double z) const {
        typedef std::tuple<long long, long long> Key;
        auto key = [](const V2& p) { return Key(llround(p.x * 1e6), llround(p.y * 1e6)); };
        std::map<Key, V2> verts;
        for (const Cell& cell : cells)
            for (const V2& q : cell.p)
                verts[key(q)] = q;
        std::vector<V2> all;
        for (auto& kv : verts)
            all.push_back(kv.second);
        // Spatial buckets keep the weld quick on big floors.
        const double bucket = 0.5;
        std::map<Key, std::vector<int>> grid;
        for (size_t i = 0; i < all.size(); ++i)
            grid[Key((long long)std::floor(all[i].x / bucket), (long long)std::floor(all[i].y / bucket))].push_back(
                (int)i);
        for (const Cell& cell : cells) {
            std::vector<V2> poly;
            bool inserted = false;
            const size_t n = cell.p.size();
            for (size_t i = 0; i < n; ++i) {
                const V2 &a = cell.p[i], &c2 = cell.p[(i + 1) % n];
                poly.push_back(a);
                const double dx = c2.x - a.x, dy = c2.y - a.y, ll = dx * dx + dy * dy;
                std::vector<std::pair<double, V2>> on;
                const long long bx0 = (long long)std::floor(std::min(a.x, c2.x) / bucket) - 1,
                                bx1 = (long long)std::floor(std::max(a.x, c2.x) / bucket) + 1,
                                by0 = (long long)std::floor(std::min(a.y, c2.y) / bucket) - 1,
                                by1 = (long long)std::floor(std::max(a.y, c2.y) / bucket) + 1;
                for (long long gx = bx0; gx <= bx1; ++gx)
                    for (long long gy = by0; gy <= by1; ++gy) {
                        auto it = grid.find(Key(gx, gy));
                        if (it == grid.end())
                            continue;
                        for (int vi : it->second) {
                            const V2& q = all[vi];
                            const double t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / ll;
                            if (t <= 1e-7 || t >= 1 - 1e-7)
                                continue;
                            const double px = a.x + dx * t - q.x, py = a.y + dy * t - q.y;
                            if (px * px + py * py < 1e-12)
                                on.push_back(std::make_pair(t, q));
                        }
                    }
                std::sort(on.begin(), on.end(), [](const std::pair<double, V2>& u, const std::pair<double, V2>& v) {
                    return u.first < v.first;
                });
                for (auto& o : on) {
                    poly.push_back(o.second);
                    inserted = true;
                }
            }
            b.color(cell.c);
            if (!inserted && poly.size() <= 4) {
                for (size_t i = 1; i + 1 < poly.size(); ++i)
                    b.tri(V3(poly[0].x, poly[0].y, z), V3(poly[i].x, poly[i].y, z),
                          V3(poly[i + 1].x, poly[i + 1].y, z));
                continue;
            }
            double cx = 0, cy = 0;
            for (const V2& q : cell.p) {
                cx += q.x;
                cy += q.y;
            }
            cx /= cell.p.size();
            cy /= cell.p.size();
            for (size_t i = 0; i < poly.size(); ++i) {
                const V2 &u = poly[i], &v = poly[(i + 1) % poly.size()];
                b.tri(V3(cx, cy, z), V3(u.x, u.y, z), V3(v.x, v.y, z));
            }
        }
    }

    std::vector<Cell> cells;

  private:
    // Separating-axis test of two convex polygons (touching counts as apart).
    static bool overlaps(const std::vector<V2>& a, const std::vector<V2>& m) {
        auto sep = [](const std::vector<V2>& p, const std::vector<V2>& q) {
            for (size_t i = 0; i < p.size(); ++i) {
                const V2 &u = p[i], &v = p[(i + 1) % p.size()];
                bool allOut = true;
                for (const V2& w : q)
                    if (cross2(u, v, w) > 1e-9) {
                        allOut = false;
                        break;
                    }
                if (allOut)
                    return true;
            }
            return false;
        };
        return !sep(a, m) && !sep(m, a);
    }
};

// A vertical or sloped quad given in any order of winding; it is emitted facing outward.
inline void face(ModelBuilder& b, V3 p0, V3 p1, V3 p2, V3 p3, const V3& outward) {
    if ((p1 - p0).cross(p2 - p0).dot(outward) < 0) {
        std::swap(p1, p3);
    }
    b.quad(p0, p1, p2, p3);
}

// A kerb running along X at y = yEdge, rising from 0 to h over run (towards +dir y).
inline void kerbAlongX(ModelBuilder& b, double x0, double x1, double yEdge, double run, double h, double dir,
                       double maxCell) {
    const int n = std::max(1, (int)std::ceil((x1 - x0) / maxCell - 1e-9));
    for (int i = 0; i < n; ++i) {
        const double a = x0 + (x1 - x0) * i / n, c = x0 + (x1 - x0) * (i + 1) / n;
        face(b, V3(a, yEdge, 0), V3(c, yEdge, 0), V3(c, yEdge + dir * run, h), V3(a, yEdge + dir * run, h),
             V3(0, -dir, run / std::max(h, 1e-6)));
    }
}

// A small parked car, centred at (x, y) on the ground, facing along X (heading 0) or -X (pi).
inline void car(ModelBuilder& b, double x, double y, double heading, const RGB& paint) {
    const RGB glass = RGB::hex(0x2E4A66), tyre = RGB::hex(0x26272B), hub = RGB::hex(0xC9CCD1),
              light = RGB::hex(0xFFF3B0), rear = RGB::hex(0xD7261E), bumper = RGB::hex(0x6B6F75);
    b.push();
    b.translate(x, y, 0);
    b.rotateZ(heading);
    b.color(paint);
    b.box(1.5, 0.72, 0.26, 0, 0, 0.26);     // body
    b.box(0.8, 0.64, 0.06, -0.12, 0, 0.42); // cabin sill
    b.color(glass);
    b.box(0.76, 0.6, 0.16, -0.12, 0, 0.53); // windows
    b.color(paint);
    b.box(0.8, 0.64, 0.04, -0.12, 0, 0.63); // roof
    b.color(bumper);
    b.box(0.06, 0.74, 0.08, 0.76, 0, 0.17);
    b.box(0.06, 0.74, 0.08, -0.76, 0, 0.17);
    b.color(light);
    b.box(0.02, 0.14, 0.06, 0.755, 0.24, 0.32);
    b.box(0.02, 0.14, 0.06, 0.755, -0.24, 0.32);
    b.color(rear);
    b.box(0.02, 0.14, 0.06, -0.755, 0.24, 0.32);
    b.box(0.02, 0.14, 0.06, -0.755, -0.24, 0.32);
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2) {
            b.push();
            b.translate(sx * 0.48, sy * 0.33, 0.13);
            b.rotateX(-sy * M_PI / 2); // local Z points out of the car
            b.color(tyre);
            b.cylinder(0.13, 0.1, 8);
            b.color(hub);
            b.frustum(0.07, 0, 0.05, 0.06, 6, false);
            b.pop();
        }
    b.pop();
}

// A round tree standing on ground height z.
inline void tree(ModelBuilder& b, double x, double y, double z, double size) {
    b.push();
    b.translate(x, y, z);
    b.color(RGB::hex(0x7A5230));
    b.frustum(0.07 * size, 0.05 * size, 0, 0.7 * size, 6);
    b.color(RGB::hex(0x3E9B3A));
    b.push();
    b.translate(0, 0, 0.95 * size);
    b.sphere(0.42 * size, 8, 5);
    b.pop();
    b.color(RGB::hex(0x58B847));
    b.push();
    b.translate(0.12 * size, -0.1 * size, 1.3 * size);
    b.sphere(0.26 * size, 7, 4);
    b.pop();
    b.pop();
}

// A straight fence from a to b (on ground z): posts, a solid kick board at the
// bottom (a real wall for wheels) and a top rail.
inline void fence(ModelBuilder& b, V2 a, V2 c, double z, double height, const RGB& post, const RGB& board) {
    const double dx = c.x - a.x, dy = c.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    const double ang = std::atan2(dy, dx);
    const int nPosts = std::max(1, (int)std::ceil(len / 1.6));
    b.push();
    b.translate(a.x, a.y, z);
    b.rotateZ(ang);
    b.color(board);
    for (int i = 0; i < nPosts; ++i) {
        const double s0 = len * i / nPosts, s1 = len * (i + 1) / nPosts;
        b.box(s1 - s0, 0.1, 0.3, (s0 + s1) / 2, 0, 0.15);
        b.box(s1 - s0, 0.05, 0.05, (s0 + s1) / 2, 0, height - 0.025);
        b.box(s1 - s0, 0.03, 0.03, (s0 + s1) / 2, 0, (0.3 + height) / 2);
    }
    b.color(post);
    for (int i = 0; i <= nPosts; ++i)
        b.box(0.08, 0.08, height + 0.05, len * i / nPosts, 0, (height + 0.05) / 2);
    b.pop();
}

} // namespace skillskit
