// Grapple ring for four prongs: a drum of radius 0.15 from z 0.05 to 0.25 (the ring geom), with a
// hinge lug under each prong slot (hinges at radius 0.15, z 0).
#include "prongkit.h"

JJ_MODEL(grapplering) {
    const RGB dark = RGB::hex(0x34373C), steel = RGB::hex(0x8A9098);
    grappleDrum(b);
    // dark band round the drum
    b.color(dark);
    b.push();
    b.translate(0, 0, 0.08);
    b.cylinder(0.153, 0.03, 12, false);
    b.pop();
    // hinge lugs
    b.color(steel);
    for (int i = 0; i < 4; ++i) {
        b.push();
        b.rotateZ(i * M_PI / 2);
        b.box(0.06, 0.07, 0.06, 0.125, 0, 0.03);
        b.pop();
    }
}
