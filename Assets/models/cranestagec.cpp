// beamC, the telescope: box 0.95 x 0.098 x 0.098 centred 0.175 ahead of its body origin, with the
// grapple's clevis at the tip (x = 0.65).
#include "modelbuilder.h"

JJ_MODEL(cranestagec) {
    const RGB yellow = RGB::hex(0xE8A800), dark = RGB::hex(0x34373C), steel = RGB::hex(0x8A9098);
    b.color(yellow);
    b.box(0.95, 0.098, 0.098, 0.175, 0, 0);
    // tip head and pin for the grapple
    b.color(dark);
    b.box(0.06, 0.1, 0.1, 0.62, 0, 0);
    b.color(steel);
    b.push();
    b.translate(0.65, 0, 0);
    b.rotateX(M_PI / 2);
    b.cylinder(0.02, 0.13, 8);
    b.pop();
}
