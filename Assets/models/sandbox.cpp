// The sandbox yard: tarmac with a painted start box, lane dashes and a drop
// zone, a concrete pad, a sand patch and grass, kerbs, a ramp (11 degrees)
// up onto a platform, and a barrier round it all. This model is also the
// yard's collision mesh.
#include <algorithm>

#include "modelbuilder.h"
#include "propkit.h"

namespace {

struct Area {
    double x0, y0, x1, y1;
    unsigned int colour;
};

const double kYard = 12.0, kBarrier = 0.5, kBarrierH = 0.4;
// Platform and ramp (the ramp climbs along +x onto the platform).
const double kRampX0 = 5, kRampX1 = 8, kPlatX1 = 11, kPlatY0 = -5, kPlatY1 = -1, kPlatH = 0.6;

const unsigned int GRASS = 0x5FA04A, TARMAC = 0x54575C, BLUE = 0x3C78C8, CONCRETE = 0xB8B8B0, SAND = 0xD9C07A,
                   YELLOW = 0xF5B800, WHITE = 0xEDEDE6;

// Later areas paint over earlier ones.
const Area kAreas[] = {
    {-kYard, -kYard, kYard, kYard, GRASS},
    {-9, -7, 11.5, 7, TARMAC},
    {-9, -7, -4, -2, CONCRETE},
    {2, 2, 8, 6.5, SAND},
    // start box round the truck
    {-1.25, -0.85, 1.25, -0.7, YELLOW},
    {-1.25, 0.7, 1.25, 0.85, YELLOW},
    {-1.25, -0.7, -1.1, 0.7, YELLOW},
    // a blue drop zone with a white border, for stacking things on
    {-0.25, 3.25, 2.25, 5.75, WHITE},
    {0, 3.5, 2, 5.5, BLUE},
    // dashes from the start box towards the gate
    {1.75, -0.075, 2.25, 0.075, WHITE},
    {2.75, -0.075, 3.25, 0.075, WHITE},
    {3.75, -0.075, 4.25, 0.075, WHITE},
    // bay lines on the concrete pad
    {-7.8, -7, -7.65, -3.5, WHITE},
    {-6.3, -7, -6.15, -3.5, WHITE},
    {-4.8, -7, -4.65, -3.5, WHITE},
};

unsigned int areaColour(double x, double y) {
    unsigned int c = GRASS;
    for (const Area& a : kAreas)
        if (x > a.x0 && x < a.x1 && y > a.y0 && y < a.y1)
            c = a.colour;
    if (c == GRASS) // mown stripes
        c = (((int)std::floor((x + 100) / 2)) & 1) ? 0x5FA04A : 0x58974A;
    return c;
}

bool underStructure(double x, double y) {
    if (x > kRampX0 && x < kPlatX1 && y > kPlatY0 && y < kPlatY1)
        return true;
    return std::fabs(x) > kYard - kBarrier || std::fabs(y) > kYard - kBarrier;
}

std::vector<double> breaks(double lo, double hi, bool alongX) {
    std::vector<double> v;
    // 1 m cells between half metres: the painted lines keep clear of these
    // cuts, so no cell becomes a long sliver
    v.push_back(lo);
    v.push_back(hi);
    for (double p = std::floor(lo) + 0.5; p < hi; p += 1.0)
        v.push_back(p);
    for (const Area& a : kAreas) {
        v.push_back(alongX ? a.x0 : a.y0);
        v.push_back(alongX ? a.x1 : a.y1);
    }
    for (double p : alongX ? std::vector<double>{kRampX0, kRampX1, kPlatX1, kYard - kBarrier, -kYard + kBarrier}
                           : std::vector<double>{kPlatY0, kPlatY1, kYard - kBarrier, -kYard + kBarrier})
        v.push_back(p);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end(), [](double a, double b) { return std::fabs(a - b) < 1e-6; }), v.end());
    v.erase(std::remove_if(v.begin(), v.end(), [&](double p) { return p < lo - 1e-9 || p > hi + 1e-9; }), v.end());
    return v;
}

// A box standing on the ground (no bottom), its side and top faces cut into
// cells no longer than step along x and y, coloured by col(x, y, z).
template <class Col>
void block(ModelBuilder& b, double x0, double y0, double x1, double y1, double h, double step, Col col) {
    auto cuts = [&](double lo, double hi) {
        std::vector<double> v;
        const int n = std::max(1, (int)std::ceil((hi - lo) / step - 1e-9));
        for (int k = 0; k <= n; ++k)
            v.push_back(lo + (hi - lo) * k / n);
        return v;
    };
    const std::vector<double> xs = cuts(x0, x1), ys = cuts(y0, y1), zs = {0, h};
    auto c = [&](double x, double y, double z, RGB& out) {
        out = RGB::hex(col(x, y, z));
        return true;
    };
    propkit::planeCells(b, 2, h, 1, xs, ys, [&](double x, double y, RGB& o) { return c(x, y, h, o); });
    propkit::planeCells(b, 0, x0, -1, ys, zs, [&](double y, double z, RGB& o) { return c(x0, y, z, o); });
    propkit::planeCells(b, 0, x1, 1, ys, zs, [&](double y, double z, RGB& o) { return c(x1, y, z, o); });
    propkit::planeCells(b, 1, y0, -1, zs, xs, [&](double z, double x, RGB& o) { return c(x, y0, z, o); });
    propkit::planeCells(b, 1, y1, 1, zs, xs, [&](double z, double x, RGB& o) { return c(x, y1, z, o); });
}

} // namespace

JJ_MODEL(sandbox) {
    // yard ground
    const std::vector<double> xs = breaks(-kYard, kYard, true), ys = breaks(-kYard, kYard, false);
    propkit::planeCells(b, 2, 0, 1, xs, ys, [&](double x, double y, RGB& c) {
        if (underStructure(x, y))
            return false;
        c = RGB::hex(areaColour(x, y));
        return true;
    });
    // grass beyond the barrier, so the yard does not float in the haze
    std::vector<double> outer;
    for (double p = -24; p <= 24 + 1e-9; p += 4)
        outer.push_back(p);
    outer.insert(outer.end(), {-kYard, kYard});
    std::sort(outer.begin(), outer.end());
    outer.erase(std::unique(outer.begin(), outer.end()), outer.end());
    propkit::planeCells(b, 2, 0, 1, outer, outer, [&](double x, double y, RGB& c) {
        if (std::fabs(x) < kYard && std::fabs(y) < kYard)
            return false;
        c = RGB::hex((((int)std::floor((x + 100) / 4) + (int)std::floor((y + 100) / 4)) & 1) ? 0x5A9A45 : 0x639F4C);
        return true;
    });

    // platform: concrete with a yellow edge
    block(b, kRampX1, kPlatY0, kPlatX1, kPlatY1, kPlatH, 1.0, [&](double x, double y, double z) {
        if (z < kPlatH - 1e-6)
            return 0x9E9A92u;
        const bool edge = x > kPlatX1 - 0.25 || y < kPlatY0 + 0.25 || y > kPlatY1 - 0.25;
        return edge ? YELLOW : CONCRETE;
    });
    // ramp: grip bands across the slope, grey sides
    {
        const double run = kRampX1 - kRampX0, slope = kPlatH / run;
        const int nx = 6, ny = 4;
        for (int i = 0; i < nx; ++i) {
            const double xa = kRampX0 + run * i / nx, xb = kRampX0 + run * (i + 1) / nx;
            b.color((i & 1) ? 0x3E4146 : YELLOW);
            for (int j = 0; j < ny; ++j) {
                const double ya = kPlatY0 + (kPlatY1 - kPlatY0) * j / ny, yb = kPlatY0 + (kPlatY1 - kPlatY0) * (j + 1) / ny;
                propkit::quadN(b, V3(xa, ya, (xa - kRampX0) * slope), V3(xb, ya, (xb - kRampX0) * slope),
                               V3(xb, yb, (xb - kRampX0) * slope), V3(xa, yb, (xa - kRampX0) * slope),
                               V3(-slope, 0, 1));
            }
            // sides, one strip per band
            b.color(0x9E9A92);
            for (int s = 0; s < 2; ++s) {
                const double y = s ? kPlatY1 : kPlatY0;
                propkit::quadN(b, V3(xa, y, 0), V3(xb, y, 0), V3(xb, y, (xb - kRampX0) * slope),
                               V3(xa, y, (xa - kRampX0) * slope), V3(0, s ? 1 : -1, 0));
            }
        }
    }
    // kerbs between the tarmac and the grass, with a gap to drive through;
    // short cells keep their low sides from becoming slivers
    auto kerb = [&](double x, double y, double z) {
        (void)z;
        return (((int)std::floor((x + y + 100) / 1.0)) & 1) ? 0xD8D8D0u : 0xC23B2Eu;
    };
    block(b, -9, 7, -1, 7.2, 0.05, 0.5, kerb);
    block(b, 1, 7, 9, 7.2, 0.05, 0.5, kerb);
    block(b, -9.2, -7, -9, -2, 0.05, 0.5, kerb);
    block(b, -9.2, 2, -9, 7.2, 0.05, 0.5, kerb);
    // barrier round the yard: red and white segments
    auto barrier = [&](double x, double y, double z) {
        (void)z;
        return (((int)std::floor((x + 100) / 2) + (int)std::floor((y + 100) / 2)) & 1) ? 0xC23B2Eu : 0xEDEDE6u;
    };
    const double e = kYard - kBarrier;
    block(b, -kYard, -kYard, kYard, -e, kBarrierH, 2.0, barrier);
    block(b, -kYard, e, kYard, kYard, kBarrierH, 2.0, barrier);
    block(b, -kYard, -e, -e, e, kBarrierH, 2.0, barrier);
    block(b, e, -e, kYard, e, kBarrierH, 2.0, barrier);
}
