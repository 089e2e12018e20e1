// Broad jaw of the two-jaw grapple: finger and lip 0.188 wide, with teeth at the lip.
#include "prongkit.h"

JJ_MODEL(grappleprong2) {
    const double w = 0.188;
    prongBody(b, w, RGB::hex(0xF5B800), true);
    b.color(0x4A4F55);
    for (int k = -1; k <= 1; ++k) {
        b.push();
        b.translate(-0.166, k * 0.06, 0.008);
        b.rotateY(0.9250245);
        b.box(0.02, 0.03, 0.05);
        b.pop();
    }
}
