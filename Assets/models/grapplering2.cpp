// Grapple head for two broad jaws: the drum of radius 0.15 from z 0.05 to 0.25 (the ring geom) on a
// crossbar that carries the two jaw hinges (radius 0.15 to 0.17, z 0) along +-X.
#include "prongkit.h"

JJ_MODEL(grapplering2) {
    const RGB dark = RGB::hex(0x34373C), steel = RGB::hex(0x8A9098);
    grappleDrum(b);
    b.color(dark);
    // crossbar and hinge brackets as wide as the jaws
    b.box(0.3, 0.16, 0.05, 0, 0, 0.025);
    b.color(steel);
    for (int s = -1; s <= 1; s += 2) {
        b.box(0.04, 0.19, 0.05, s * 0.14, 0, 0.015);
        b.push();
        b.translate(s * 0.16, 0, 0);
        b.rotateX(M_PI / 2);
        b.cylinder(0.018, 0.2, 6);
        b.pop();
    }
}
