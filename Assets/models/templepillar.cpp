// A Doric marble pillar: fluted shaft, a round echinus under each square
// abacus (the pillar is symmetric, so it has a capital at both ends).
#include "modelbuilder.h"

JJ_MODEL(templepillar) {
    const RGB marble = RGB::hex(0xEDE8DC), vein = RGB::hex(0xD9D1BF);
    // shaft: twelve flutes (hidden ends inside the echinus spheres)
    std::vector<V2> star;
    const int flutes = 12;
    for (int k = 0; k < 2 * flutes; ++k) {
        const double a = M_PI * k / flutes, r = (k & 1) ? 0.061 : 0.07;
        star.push_back(V2(r * std::cos(a), r * std::sin(a)));
    }
    b.color(marble);
    b.extrude(star, -0.55, 0.55, false);
    for (int s = -1; s <= 1; s += 2) {
        b.color(vein);
        b.box(0.4, 0.4, 0.1, 0, 0, s * 0.75);
        b.box(0.22, 0.22, 0.074, 0, 0, s * 0.666);
        b.color(marble);
        b.push();
        b.translate(0, 0, s * 0.62);
        b.sphere(0.15, 12, 7);
        b.pop();
    }
}
