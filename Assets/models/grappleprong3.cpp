// Clamp jaw: broad shank and pad 0.188 wide that can close past vertical.
#include "prongkit.h"

JJ_MODEL(grappleprong3) {
    const double w = 0.188;
    prongBody(b, w, RGB::hex(0xF5B800), false);
    // rubber pad on the inner face of the jaw
    b.color(0x222326);
    b.push();
    b.translate(-0.05, 0, -0.05);
    b.rotateY(0.9250245);
    b.box(0.054, w - 0.02, 0.08, -0.002, 0, 0);
    b.pop();
}
