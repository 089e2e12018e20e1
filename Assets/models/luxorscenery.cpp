// What luxor draws but nothing touches: the Nile's water at z -1.05 between
// its banks, reeds along both banks and a felucca on the river.
#include "breakinkit.h"

namespace {

using namespace breakinkit;

const RGB WATER = RGB::hex(0x3D8FC6), WATER2 = RGB::hex(0x4A9BD0), REED = RGB::hex(0x6E9B3A),
          REED2 = RGB::hex(0x8DAA4A), HULL = RGB::hex(0x8A5A2B), SAIL = RGB::hex(0xF4EEDC),
          MAST = RGB::hex(0x5A3E2A);

const double WATER_Z = -1.05;

// A thin blade seen from both sides.
void blade(ModelBuilder& b, const V3& foot, double h, double lean, double a) {
    const V3 s(0.035 * std::cos(a), 0.035 * std::sin(a), 0);
    const V3 tip = foot + V3(lean * std::sin(a), -lean * std::cos(a), h);
    b.tri(foot - s, foot + s, tip);
    b.tri(foot + s, foot - s, tip);
}

// Ground height of the banks where the reeds stand (matches the terrain).
double bankZ(double y) {
    if (y < 5.0)
        return -0.12 * (y - 4.5) / 0.5;
    if (y < 5.6)
        return -0.12 - 0.48 * (y - 5.0) / 0.6;
    if (y < 11.4)
        return -1.6 + 1.2 * (y - 10.5) / 0.9;
    return -0.4 + 0.45 * (y - 11.4);
}

} // namespace

JJ_MODEL(luxorscenery) {
    // water in long bands along the river
    flatFloor(b, -22, 5.6, 24, 11.0, WATER_Z, 4.0, {}, [](double, double y) {
        return ((long)std::floor((y - 5.6) / 1.35)) & 1 ? WATER2 : WATER;
    });
    // reed clumps on both banks, spaced irregularly
    for (int k = 0; k < 26; ++k) {
        const double x = -20 + k * 1.7 + 0.6 * std::sin(k * 2.3);
        for (int side = 0; side < 2; ++side) {
            if ((k + side) % 3 == 2)
                continue;
            const double y = side ? 11.05 + 0.25 * std::sin(k * 1.7) : 5.3 + 0.2 * std::cos(k * 1.3);
            const V3 foot(x, y, bankZ(y) - 0.05);
            for (int r = 0; r < 5; ++r) {
                b.color((r & 1) ? REED : REED2);
                const double a = r * 1.3 + k;
                blade(b, foot + V3(0.12 * std::cos(a * 2.1), 0.1 * std::sin(a * 1.7), 0), 0.7 + 0.25 * std::sin(a * 3),
                      0.15 * std::cos(a), a);
            }
        }
    }
    // a felucca: hull, mast and a slanted triangular sail
    const double fx = -1.5, fy = 8.4;
    {
        const V3 c[8] = {V3(fx - 1.1, fy - 0.05, WATER_Z - 0.05), V3(fx + 1.1, fy - 0.05, WATER_Z - 0.05),
                         V3(fx - 1.1, fy + 0.05, WATER_Z - 0.05), V3(fx + 1.1, fy + 0.05, WATER_Z - 0.05),
                         V3(fx - 1.3, fy - 0.35, WATER_Z + 0.3),  V3(fx + 1.4, fy - 0.35, WATER_Z + 0.3),
                         V3(fx - 1.3, fy + 0.35, WATER_Z + 0.3),  V3(fx + 1.4, fy + 0.35, WATER_Z + 0.3)};
        b.color(HULL);
        hexa(b, c, 50, ALL & ~NZ0);
    }
    b.color(MAST);
    bar(b, V3(fx + 0.3, fy, WATER_Z + 0.3), V3(fx + 0.3, fy, WATER_Z + 2.6), 0.06);
    b.color(SAIL);
    const V3 s0(fx + 0.3, fy + 0.05, WATER_Z + 0.5), s1(fx - 1.4, fy + 0.05, WATER_Z + 0.45),
        s2(fx + 1.2, fy + 0.05, WATER_Z + 3.1);
    b.tri(s0, s2, s1);
    b.tri(s0, s1, s2);
}
