// The valley of luxor. Flat sand at z 0 where the truck starts (-6, 0), a
// paved way east past a pylon gate to the tomb court. The tomb at (2, -2):
// sandstone walls whose outer faces are 0.8 from its centre (inside the slab's
// rims at 0.9, with room for a slab set down a little off) and whose tops are
// at 0.507, so the slab rests at 0.557; inside, a floor at 0.3 over 1.4 x 1.4,
// room for two coffins side by side. The queen's
// coffin waits on a bier at (3, 1.5) whose top is at 0.4. North of it all the
// Nile: the bank drops steeply at y 5.6 to a bed at z -2.8 (a truck there is
// below -2). Low cliffs close the valley to the south, west and east; pyramids
// stand on the far bank. The water and the reeds are drawn-only scenery.
#include "breakinkit.h"

namespace {

using namespace breakinkit;

const RGB SAND = RGB::hex(0xE8C77A), SAND2 = RGB::hex(0xE1BE6E), WETSAND = RGB::hex(0xC9A466),
          MUD = RGB::hex(0x8E7A52), ROCK = RGB::hex(0xC99A5B), ROCK2 = RGB::hex(0xB8864A),
          GRASS = RGB::hex(0x8DB255), PAVE = RGB::hex(0xDCC08C), COURT = RGB::hex(0xCFB07C),
          STONE = RGB::hex(0xC9955A), STONE2 = RGB::hex(0xB98548), STONEDK = RGB::hex(0x8E6234),
          GOLD = RGB::hex(0xE3B23C), BLUE = RGB::hex(0x2F5DA8), RED = RGB::hex(0xB03A2E),
          TRUNK = RGB::hex(0x8A6238), FROND = RGB::hex(0x4E9A3A), FROND2 = RGB::hex(0x3E8530),
          BLACK = RGB::hex(0x2A2320), PYRAMID = RGB::hex(0xE6C27A);

const double TX = 2.0, TY = -2.0;             // tomb centre
const double OUTER = 0.8, INNER = 0.7;        // wall faces from the centre
const double WALL_TOP = 0.507, TOMB_FLOOR = 0.3;
const double FX0 = -12, FX1 = 13, FY0 = -8, FY1 = 4.5; // the flat valley floor

double lerpTable(const double (*t)[2], int n, double v) {
    if (v <= t[0][0])
        return t[0][1];
    for (int i = 1; i < n; ++i)
        if (v <= t[i][0])
            return t[i - 1][1] + (t[i][1] - t[i - 1][1]) * (v - t[i - 1][0]) / (t[i][0] - t[i - 1][0]);
    return t[n - 1][1];
}

// The river's cross-section along y.
double riverZ(double y) {
    static const double t[][2] = {{4.5, 0},    {5.0, -0.12}, {5.6, -0.6},  {6.3, -2.8}, {9.7, -2.8},
                                  {10.5, -1.6}, {11.4, -0.4}, {12.4, 0.05}, {14, 0.1},   {17, 0.2},
                                  {21, 0.4},   {26, 0.6},    {31, 1.0}};
    return lerpTable(t, 13, y);
}

// The cliffs that close the valley, by the distance beyond its edge.
double rise(double d) {
    static const double t[][2] = {{0, 0}, {1.5, 1.6}, {3, 2.4}, {6, 3.0}, {10, 3.5}};
    return d <= 0 ? 0 : lerpTable(t, 5, d);
}

double groundZ(double x, double y) {
    if (y > FY1)
        return riverZ(y);
    // the cliffs fade out towards the river bank
    const double fade = std::min(1.0, std::max(0.0, (FY1 - y) / 1.5));
    return fade * std::max(std::max(rise(FX0 - x), rise(x - FX1)), rise(FY0 - y));
}

RGB groundColour(double x, double y, double z) {
    if (y > FY1) {
        if (z < -1.5)
            return MUD;
        if (z < -0.05)
            return WETSAND;
        if (y < 5.2 || (y > 11.8 && y < 14))
            return GRASS;
    }
    if (z > 0.8)
        return ((long)std::floor(x / 3) + (long)std::floor(y / 3)) & 1 ? ROCK : ROCK2;
    return ((long)std::floor(x / 4) + (long)std::floor(y / 4)) & 1 ? SAND : SAND2;
}

void valley(ModelBuilder& b) {
    // everything but the flat floor: a height field on fixed breakpoints
    const std::vector<double> xs = {-22, -18, -15, -13.5, -12, -10, -8, -6, -4, -2, 0, 2,
                                    4,   6,   8,   10,    12,  13,  14.5, 16, 19, 24};
    const std::vector<double> ys = {-16, -12, -10, -9, -8, -6, -4, -2, 0, 2, 4.5, 5.0, 5.6, 6.3,
                                    7.3, 8.5, 9.7, 10.5, 11.4, 12.4, 14, 17, 21, 26, 31};
    for (size_t j = 0; j + 1 < ys.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            const double x0 = xs[i], x1 = xs[i + 1], y0 = ys[j], y1 = ys[j + 1];
            if (x0 >= FX0 && x1 <= FX1 && y0 >= FY0 && y1 <= FY1)
                continue;
            const V3 a(x0, y0, groundZ(x0, y0)), c1(x1, y0, groundZ(x1, y0)), c2(x1, y1, groundZ(x1, y1)),
                c3(x0, y1, groundZ(x0, y1));
            b.color(groundColour(0.5 * (x0 + x1), 0.5 * (y0 + y1), 0.25 * (a.z + c1.z + c2.z + c3.z)));
            if (std::fabs(a.z - c2.z) <= std::fabs(c1.z - c3.z)) {
                b.tri(a, c1, c2);
                b.tri(a, c2, c3);
            } else {
                b.tri(a, c1, c3);
                b.tri(c1, c2, c3);
            }
        }
    // the flat floor with the paved way, the tomb court, the bier's paving and a grass strip by the bank
    std::vector<Paint> p;
    p.push_back(Paint{-9.0, -1.0, 4.6, 0.5, PAVE});
    p.push_back(Paint{0.4, -3.6, 3.6, -1.0, COURT});
    p.push_back(Paint{2.2, 0.5, 3.8, 2.2, COURT});
    p.push_back(Paint{FX0, 3.8, FX1, FY1, GRASS});
    flatFloor(b, FX0, FY0, FX1, FY1, 0.0, 2.1, p, [](double x, double y) {
        return ((long)std::floor(x / 2.1) + (long)std::floor(y / 2.1)) & 1 ? SAND : SAND2;
    });
}

// The tomb: sandstone courses in running bond with a painted band of blue and
// gold blocks below the top course, and the dark chamber floor at 0.3.
void tomb(ModelBuilder& b) {
    struct Wall {
        double x0, y0, x1, y1;
        bool alongX;
    };
    const Wall walls[4] = {{TX - OUTER, TY + INNER, TX + OUTER, TY + OUTER, true},
                           {TX - OUTER, TY - OUTER, TX + OUTER, TY - INNER, true},
                           {TX - OUTER, TY - INNER, TX - INNER, TY + INNER, false},
                           {TX + INNER, TY - INNER, TX + OUTER, TY + INNER, false}};
    const double courses[5] = {0.0, 0.25, 0.33, 0.43, WALL_TOP};
    const int blocks[4] = {3, 4, 8, 3};
    for (const Wall& w : walls)
        for (int c = 0; c < 4; ++c) {
            const int n = blocks[c];
            for (int k = 0; k < n; ++k) {
                const double l0 = w.alongX ? w.x0 : w.y0, l1 = w.alongX ? w.x1 : w.y1;
                const double a = l0 + (l1 - l0) * k / n, e = l0 + (l1 - l0) * (k + 1) / n;
                int mask = w.alongX ? (NY0 | NY1) : (NX0 | NX1);
                if (c == 3)
                    mask |= NZ1;
                if (k == 0)
                    mask |= w.alongX ? NX0 : NY0;
                if (k == n - 1)
                    mask |= w.alongX ? NX1 : NY1;
                if (c == 2)
                    b.color((k & 1) ? GOLD : BLUE);
                else
                    b.color(((k + c) & 1) ? STONE : STONE2);
                if (w.alongX)
                    block(b, a, w.y0, courses[c], e, w.y1, courses[c + 1], mask);
                else
                    block(b, w.x0, a, courses[c], w.x1, e, courses[c + 1], mask);
            }
        }
    // chamber floor (the walls close its sides)
    std::vector<Paint> f;
    f.push_back(Paint{TX - 0.6, TY - 0.6, TX + 0.6, TY - 0.55, GOLD});
    f.push_back(Paint{TX - 0.6, TY + 0.55, TX + 0.6, TY + 0.6, GOLD});
    flatFloor(b, TX - INNER, TY - INNER, TX + INNER, TY + INNER, TOMB_FLOOR, 0.7, f,
              [](double, double) { return RGB::hex(0x5A3E2A); });
}

// A tapering four-sided shaft from z0 (half width w0) to z1 (w1) at (x, y).
void shaft(ModelBuilder& b, double x, double y, double z0, double z1, double w0, double w1, int mask = NOBOTTOM) {
    const V3 c[8] = {V3(x - w0, y - w0, z0), V3(x + w0, y - w0, z0), V3(x - w0, y + w0, z0), V3(x + w0, y + w0, z0),
                     V3(x - w1, y - w1, z1), V3(x + w1, y - w1, z1), V3(x - w1, y + w1, z1), V3(x + w1, y + w1, z1)};
    hexa(b, c, 1.5, mask);
}

void obelisk(ModelBuilder& b, double x, double y) {
    b.color(STONE2);
    block(b, x - 0.32, y - 0.32, 0, x + 0.32, y + 0.32, 0.3);
    b.color(RGB::hex(0xD9A867));
    shaft(b, x, y, 0.3, 2.9, 0.18, 0.11, NX0 | NX1 | NY0 | NY1);
    b.color(GOLD);
    shaft(b, x, y, 2.9, 3.2, 0.11, 0.0, NX0 | NX1 | NY0 | NY1);
}

// The bier that holds the queen's coffin: its top plate is at 0.4 and
// narrower than the coffin, whose edges overhang it.
void bier(ModelBuilder& b) {
    b.color(STONE2);
    block(b, 2.55, 1.3, 0, 3.45, 1.7, 0.1);
    b.color(STONE);
    block(b, 2.75, 1.43, 0.1, 3.25, 1.57, 0.32, NX0 | NX1 | NY0 | NY1);
    b.color(GOLD);
    block(b, 2.65, 1.41, 0.32, 3.35, 1.59, 0.4);
}

// The pylon gate over the paved way: two tapering towers with a painted band.
void pylons(ModelBuilder& b) {
    for (int s = -1; s <= 1; s += 2) {
        const double y = s * 2.1;
        const V3 c[8] = {V3(-3.6, y - 0.75, 0), V3(-2.8, y - 0.75, 0), V3(-3.6, y + 0.75, 0), V3(-2.8, y + 0.75, 0),
                         V3(-3.45, y - 0.55, 2.3), V3(-2.95, y - 0.55, 2.3), V3(-3.45, y + 0.55, 2.3),
                         V3(-2.95, y + 0.55, 2.3)};
        b.color(STONE);
        hexa(b, c, 1.2, NOBOTTOM);
        b.color(STONEDK);
        block(b, -3.52, y - 0.62, 2.3, -2.88, y + 0.62, 2.45, ALL);
        // painted door jamb facing the way
        b.color(BLUE);
        const double yi = y - s * 0.75 - s * 0.004;
        for (int k = 0; k < 2; ++k) {
            const double z0 = 0.6 + 0.8 * k, z1 = z0 + 0.4;
            // the inner face leans: follow it
            const double f0 = z0 / 2.3, f1 = z1 / 2.3;
            const double y0 = yi + s * 0.2 * f0, y1 = yi + s * 0.2 * f1;
            // facing the way: -y on the north tower, +y on the south one
            if (s > 0)
                b.quad(V3(-3.2, y0, z0), V3(-3.0, y0, z0), V3(-3.0, y1, z1), V3(-3.2, y1, z1));
            else
                b.quad(V3(-3.2, y0, z0), V3(-3.2, y1, z1), V3(-3.0, y1, z1), V3(-3.0, y0, z0));
        }
    }
}

// A recumbent lion with a pharaoh's head, facing north.
void sphinx(ModelBuilder& b, double x, double y) {
    b.color(STONE2);
    block(b, x - 1.1, y - 0.35, 0, x + 1.1, y + 0.35, 0.2);
    b.color(STONE);
    block(b, x - 0.9, y - 0.3, 0.2, x + 0.5, y + 0.3, 0.6);
    block(b, x + 0.5, y - 0.25, 0.2, x + 1.05, y - 0.08, 0.32);
    block(b, x + 0.5, y + 0.08, 0.2, x + 1.05, y + 0.25, 0.32);
    block(b, x + 0.35, y - 0.2, 0.6, x + 0.75, y + 0.2, 1.0);
    b.color(BLUE);
    block(b, x + 0.3, y - 0.26, 0.75, x + 0.55, y + 0.26, 1.05, ALL);
    b.color(GOLD);
    block(b, x + 0.5, y - 0.26, 0.95, x + 0.78, y + 0.26, 1.08, ALL);
}

void palm(ModelBuilder& b, double x, double y, double h, double lean) {
    b.push();
    b.translate(x, y, 0);
    b.rotate(std::cos(lean * 7), std::sin(lean * 7), 0, lean);
    b.color(TRUNK);
    b.frustum(0.15, 0.09, -0.2, h, 6, false);
    b.color(RGB::hex(0x6B4A2A));
    b.sphere(0.13, 5, 3);
    b.pop();
    b.push();
    b.translate(x, y, 0);
    b.rotate(std::cos(lean * 7), std::sin(lean * 7), 0, lean);
    b.translate(0, 0, h);
    for (int k = 0; k < 7; ++k) {
        const double a = 2 * M_PI * k / 7 + lean;
        const V3 d(std::cos(a), std::sin(a), 0), s(-std::sin(a), std::cos(a), 0);
        const V3 p0(0, 0, 0.05), p1 = d * 0.7 + V3(0, 0, 0.25), p2 = d * 1.35 + V3(0, 0, -0.25);
        b.color((k & 1) ? FROND : FROND2);
        const double w = 0.22;
        // a drooping leaf of two quads, both sides
        b.quad(p0 + s * 0.03, p1 + s * w, p1 - s * w, p0 - s * 0.03);
        b.quad(p0 - s * 0.03, p1 - s * w, p1 + s * w, p0 + s * 0.03);
        b.tri(p1 + s * w, p2, p1 - s * w);
        b.tri(p1 - s * w, p2, p1 + s * w);
    }
    b.pop();
}

void pyramid(ModelBuilder& b, double x, double y, double half, double h, double zBase) {
    b.color(PYRAMID);
    const V3 top(x, y, zBase + h);
    const V3 c[4] = {V3(x - half, y - half, zBase), V3(x + half, y - half, zBase), V3(x + half, y + half, zBase),
                     V3(x - half, y + half, zBase)};
    for (int k = 0; k < 4; ++k)
        b.tri(c[k], c[(k + 1) % 4], top);
    // a gilded capstone
    b.color(GOLD);
    const double f = 0.1;
    const V3 cc[4] = {top + (c[0] - top) * f, top + (c[1] - top) * f, top + (c[2] - top) * f, top + (c[3] - top) * f};
    for (int k = 0; k < 4; ++k)
        b.tri(cc[k], cc[(k + 1) % 4], top + V3(0, 0, 0.01));
}

} // namespace

JJ_MODEL(luxor) {
    valley(b);
    tomb(b);
    obelisk(b, 0.5, -3.7);
    obelisk(b, 3.5, -3.7);
    bier(b);
    pylons(b);
    sphinx(b, -2.5, -4.6);
    const double palms[][4] = {{-9.0, 3.9, 2.8, 0.12},  {-4.6, 4.1, 3.2, -0.1}, {6.6, 3.9, 2.9, 0.15},
                               {10.4, 4.2, 3.3, -0.12}, {-10.2, -5.2, 3.0, 0.1}, {-7.6, -6.6, 2.6, -0.15},
                               {8.8, -5.6, 3.1, 0.1},   {-6.0, 13.2, 3.0, 0.1}, {0.4, 13.6, 3.4, -0.12},
                               {5.2, 12.9, 2.8, 0.14},  {-14.0, 14.5, 3.2, 0.1}};
    for (auto& p : palms)
        palm(b, p[0], p[1], p[2], p[3]);
    pyramid(b, 12, 22, 5, 6.5, riverZ(22) - 0.2);
    pyramid(b, 19.5, 27, 3.5, 4.5, riverZ(27) - 0.2);
}
