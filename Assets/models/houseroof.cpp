// The house roof: two tiled planes meeting under a ridge capping.
#include "modelbuilder.h"
#include "propkit.h"

// Builds the roof from two thin boxes, one shifted 0.3 to each side and tilted 45 degrees the
// opposite way, with tile bands on their top faces and a capsule turned along x over the ridge.
JJ_MODEL(houseroof) {
    const RGB tileA = RGB::hex(0xB5412C), tileB = RGB::hex(0x9E3826), under = RGB::hex(0x6B2A1E),
              ridge = RGB::hex(0x7A2E20);
    for (int s = -1; s <= 1; s += 2) {
        // Push and pop keep each side's shift and tilt from reaching the other side or the ridge.
        b.push();
        b.translate(0, s * 0.3, 0);
        b.rotateX(-s * M_PI / 4);
        propkit::box(b, 1.24, 0.85, 0.025, 0, 0, 0, [&](int face, const propkit::Face& f) {
            if (face == propkit::FZ1)
                propkit::bands(b, f, 7, false, tileA, tileB);
            else {
                b.color(under);
                propkit::rect(b, f);
            }
        });
        b.pop();
    }
    b.color(ridge);
    b.push();
    b.translate(0, 0, 0.37);
    b.rotateY(M_PI / 2);
    b.capsule(0.075, 1.09, 10, 6);
    b.pop();
}
