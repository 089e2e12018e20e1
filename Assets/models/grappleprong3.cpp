// Clamp jaw: a broad shank and pad 0.188 wide that can close past vertical.
// Body frame: +X points radially out of the ring, the hinge is at (0, 0, 0.1).
#include "modelbuilder.h"

JJ_MODEL(grappleprong3) {
    const double w = 0.188;
    const RGB shank = RGB::hex(0x4A4F55), tip = RGB::hex(0xF5B800), pin = RGB::hex(0x8A9098);
    // shank
    b.color(shank);
    b.box(0.05, w, 0.15, 0, 0, 0.05);
    // finger, turned 53 degrees about Y
    b.color(tip);
    b.push();
    b.translate(-0.05, 0, -0.05);
    b.rotateY(0.9250245);
    b.box(0.05, w, 0.1);
    b.pop();
    // hinge eye
    b.color(pin);
    b.push();
    b.translate(0, 0, 0.1);
    b.rotateX(M_PI / 2);
    b.cylinder(0.022, w + 0.01, 8);
    b.pop();
    // rubber pad on the inner face of the jaw
    b.color(0x222326);
    b.push();
    b.translate(-0.05, 0, -0.05);
    b.rotateY(0.9250245);
    b.box(0.054, w - 0.02, 0.08, -0.002, 0, 0);
    b.pop();
}
