// Shared pieces of the house models: window-cut wall faces and gables.
#pragma once

#include "propkit.h"

namespace house {

const RGB plaster = RGB::hex(0xF2E3C6), plasterIn = RGB::hex(0xE6D3B0), gableCol = RGB::hex(0xE8C98F),
          glass = RGB::hex(0x6FA8DC), frame = RGB::hex(0xFFFFFF), wood = RGB::hex(0x8A5A2B),
          shutter = RGB::hex(0x3F7F4F);

struct Win {
    double a0, b0, a1, b1; // glass, in plane coordinates
};

// Cut positions of an outline plus the edges of its windows.
inline std::vector<double> cuts(std::vector<double> base, const Win* w, int n, bool first) {
    for (int i = 0; i < n; ++i) {
        const double lo = first ? w[i].a0 : w[i].b0, hi = first ? w[i].a1 : w[i].b1;
        base.insert(base.end(), {lo, hi});
    }
    std::sort(base.begin(), base.end());
    base.erase(std::unique(base.begin(), base.end(), [](double x, double y) { return std::fabs(x - y) < 1e-9; }),
               base.end());
    return base;
}

// Colour of a wall cell: glass or the wall's own colour.
inline RGB windowColour(double a, double b, const Win* w, int n, RGB wall) {
    for (int i = 0; i < n; ++i)
        if (a > w[i].a0 && a < w[i].a1 && b > w[i].b0 && b < w[i].b1)
            return glass;
    return wall;
}

// A gable triangle in the YZ plane, base at z = zb from y = -hw to hw, apex at
// z = za, between x = -t/2 and t/2 (its base sits on the wall below).
inline void gable(ModelBuilder& b, double hw, double zb, double za, double t) {
    using propkit::quadN;
    using propkit::triN;
    const double x0 = -t / 2, x1 = t / 2;
    b.color(gableCol);
    triN(b, V3(x0, -hw, zb), V3(x0, hw, zb), V3(x0, 0, za), V3(-1, 0, 0));
    triN(b, V3(x1, -hw, zb), V3(x1, hw, zb), V3(x1, 0, za), V3(1, 0, 0));
    b.color(plaster);
    quadN(b, V3(x0, -hw, zb), V3(x1, -hw, zb), V3(x1, 0, za), V3(x0, 0, za), V3(0, -(za - zb), hw));
    quadN(b, V3(x0, hw, zb), V3(x1, hw, zb), V3(x1, 0, za), V3(x0, 0, za), V3(0, za - zb, hw));
}

} // namespace house
