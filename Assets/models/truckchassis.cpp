// Yellow construction truck: cab at the front, crane deck behind it, wheel arches with mudguards,
// bumpers and lights. Fills the chassis box 1.2 x 0.7 x 0.4 centred 0.1 above the body origin.
#include "modelbuilder.h"

namespace {

// Side panel outline in (x, z) with arches around the wheels at x = +-0.45, z = -0.15.
std::vector<V2> sideOutline() {
    const double cz = -0.15, r = 0.24;
    std::vector<V2> o;
    o.push_back({-0.215, -0.1});
    o.push_back({0.215, -0.1});
    for (int d = 150; d >= 70; d -= 20)
        o.push_back({0.45 + r * std::cos(d * M_PI / 180), cz + r * std::sin(d * M_PI / 180)});
    o.push_back({0.6, 0.037});
    o.push_back({0.6, 0.3});
    o.push_back({-0.6, 0.3});
    o.push_back({-0.6, 0.037});
    for (int d = 110; d >= 30; d -= 20)
        o.push_back({-0.45 + r * std::cos(d * M_PI / 180), cz + r * std::sin(d * M_PI / 180)});
    return o;
}

} // namespace

JJ_MODEL(truckchassis) {
    const RGB yellow = RGB::hex(0xF5B800), dark = RGB::hex(0x34373C), steel = RGB::hex(0x8A9098),
              glass = RGB::hex(0x3D5A73), black = RGB::hex(0x222326);

    // core between the wheel wells: dark frame below, yellow body above
    b.color(dark);
    b.boxFaces(1.2, 0.4, 0.2, 0, 0, 0.0, 0x1F);
    b.color(yellow);
    b.boxFaces(1.2, 0.4, 0.2, 0, 0, 0.2, 0x2F);

    // side panels with wheel arches, y 0.2 .. 0.35 on both sides
    const std::vector<V2> side = sideOutline();
    for (int s = -1; s <= 1; s += 2) {
        b.push();
        b.rotateX(M_PI / 2); // outline (x, z), extruded along -y
        b.extrude(side, s < 0 ? 0.2 : -0.35, s < 0 ? 0.35 : -0.2);
        b.pop();
    }

    // crane deck: steel plate behind the cab, with anti-slip strips
    b.color(steel);
    b.box(0.76, 0.66, 0.01, -0.2, 0, 0.305);
    b.color(dark);
    for (int k = 0; k < 4; ++k)
        b.box(0.04, 0.6, 0.004, -0.52 + 0.1 * k, 0, 0.311);
    // black rub strips along the sides between the arches
    b.color(black);
    b.box(0.4, 0.008, 0.03, 0, 0.354, 0.0);
    b.box(0.4, 0.008, 0.03, 0, -0.354, 0.0);
    // cab roof edge and windows (front and both sides)
    b.color(yellow);
    b.box(0.38, 0.7, 0.02, 0.41, 0, 0.31);
    b.color(glass);
    b.box(0.01, 0.56, 0.13, 0.603, 0, 0.2);
    b.box(0.24, 0.01, 0.13, 0.43, 0.353, 0.2);
    b.box(0.24, 0.01, 0.13, 0.43, -0.353, 0.2);
    // black cab pillar between cab and deck
    b.color(black);
    b.box(0.02, 0.7, 0.2, 0.2, 0, 0.2);

    // bumpers
    b.color(dark);
    b.box(0.03, 0.66, 0.07, 0.61, 0, -0.06);
    b.box(0.03, 0.66, 0.07, -0.61, 0, -0.06);
    // grille
    b.color(black);
    b.box(0.008, 0.3, 0.08, 0.602, 0, 0.04);
    // headlights, indicators, tail lights
    b.color(0xFFF4C8);
    b.box(0.012, 0.08, 0.05, 0.603, 0.25, 0.04);
    b.box(0.012, 0.08, 0.05, 0.603, -0.25, 0.04);
    b.color(0xFF8A1F);
    b.box(0.012, 0.04, 0.03, 0.603, 0.31, 0.10);
    b.box(0.012, 0.04, 0.03, 0.603, -0.31, 0.10);
    b.color(0xD02020);
    b.box(0.012, 0.08, 0.05, -0.603, 0.27, 0.2);
    b.box(0.012, 0.08, 0.05, -0.603, -0.27, 0.2);
    // amber beacon on the cab roof
    b.color(0xFF8A1F);
    b.push();
    b.translate(0.45, 0, 0.34);
    b.cylinder(0.03, 0.04, 8);
    b.pop();

    // mudguards: black arcs over the outer half of each tyre
    b.color(black);
    for (int wx = -1; wx <= 1; wx += 2)
        for (int wy = -1; wy <= 1; wy += 2)
            for (int k = 0; k < 3; ++k) {
                const double a = (50 + 40 * k) * M_PI / 180;
                b.push();
                b.translate(0.45 * wx + 0.25 * std::cos(a), wy * 0.385, -0.15 + 0.25 * std::sin(a));
                b.rotateY(M_PI / 2 - a);
                b.box(0.18, 0.09, 0.015);
                b.pop();
            }
}
