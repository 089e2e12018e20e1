// Truck wheel: tyre of radius 0.2 and width 0.15 along local Z (the axle), rim and hub on both faces.
#include "modelbuilder.h"

JJ_MODEL(wheel) {
    const int seg = 16;
    // tyre: tread and rounded shoulders, open in the middle for the rim
    b.color(0x2E2F33);
    b.lathe({{0.118, -0.064}, {0.18, -0.075}, {0.2, -0.055}, {0.2, 0.055}, {0.18, 0.075}, {0.118, 0.064}}, seg);
    // rim disc filling the tyre, faces slightly recessed
    b.color(0xF5B800);
    b.cylinder(0.118, 0.124, seg);
    // hub and wheel nuts on the outer face (+Z), plain hub inside
    b.color(0x5A5F66);
    b.push();
    b.translate(0, 0, 0.066);
    b.cylinder(0.045, 0.018, 8);
    b.pop();
    b.push();
    b.translate(0, 0, -0.066);
    b.cylinder(0.04, 0.01, 8);
    b.pop();
    b.color(0xC9CDD2);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        b.box(0.016, 0.016, 0.01, 0.075 * std::cos(a), 0.075 * std::sin(a), 0.066);
    }
}
