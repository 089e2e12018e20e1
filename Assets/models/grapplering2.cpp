// Grapple head for two broad jaws: the drum of radius 0.15 from z 0.05 to 0.25 (the ring geom) on a
// crossbar that carries the two jaw hinges (radius 0.15 to 0.17, z 0) along +-X.
#include "modelbuilder.h"

JJ_MODEL(grapplering2) {
    const RGB yellow = RGB::hex(0xF5B800), dark = RGB::hex(0x34373C), steel = RGB::hex(0x8A9098);
    b.color(yellow);
    b.push();
    b.translate(0, 0, 0.15);
    b.cylinder(0.15, 0.2, 12);
    b.pop();
    b.color(dark);
    b.push();
    b.translate(0, 0, 0.255);
    b.cylinder(0.07, 0.01, 8);
    b.pop();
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
