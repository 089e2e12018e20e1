// beamA, the elevating boom: box 0.95 x 0.16 x 0.16 centred 0.175 ahead of its pivot (the body origin),
// with the bend ram on top and the bend pivot bosses at x = 0.6.
#include "modelbuilder.h"

JJ_MODEL(cranestagea) {
    const RGB yellow = RGB::hex(0xF5B800), dark = RGB::hex(0x34373C), steel = RGB::hex(0x8A9098),
              chrome = RGB::hex(0xD5D9DE);
    b.color(yellow);
    b.box(0.95, 0.16, 0.16, 0.175, 0, 0);
    // pivot bosses
    b.color(steel);
    for (double x : {0.0, 0.6}) {
        b.push();
        b.translate(x, 0, 0);
        b.rotateX(M_PI / 2);
        b.cylinder(0.045, 0.19, 8);
        b.pop();
    }
    // bend ram along the top: lugs, barrel, chrome rod
    b.color(dark);
    b.box(0.04, 0.05, 0.04, -0.18, 0, 0.1);
    b.push();
    b.translate(0.07, 0, 0.115);
    b.rotateY(M_PI / 2);
    b.cylinder(0.03, 0.46, 8);
    b.pop();
    b.color(chrome);
    b.push();
    b.translate(0.42, 0, 0.115);
    b.rotateY(M_PI / 2);
    b.cylinder(0.015, 0.24, 6);
    b.pop();
    b.color(dark);
    b.box(0.04, 0.05, 0.05, 0.55, 0, 0.105);
    // stripe of hazard black on the tail end
    b.box(0.04, 0.164, 0.164, -0.26, 0, 0);
}
