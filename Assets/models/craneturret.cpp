// Crane turret on the truck's turntable: slewing ring, housing, pivot ears for beamA (pivot at
// (-0.1, 0, 0.3)) and the stub of the elevation ram. Origin at the turntable anchor.
#include "modelbuilder.h"

JJ_MODEL(craneturret) {
    const RGB yellow = RGB::hex(0xF5B800), dark = RGB::hex(0x34373C), steel = RGB::hex(0x8A9098),
              chrome = RGB::hex(0xD5D9DE);
    // slewing ring on the deck (deck top is 0.1 above the origin)
    b.color(dark);
    b.push();
    b.translate(0, 0, 0.125);
    b.cylinder(0.2, 0.05, 12);
    b.pop();
    // housing: bevelled at the front, below beamA (bottom at 0.22)
    b.color(yellow);
    b.push();
    b.rotateX(M_PI / 2);
    b.extrude({{-0.24, 0.15}, {0.12, 0.15}, {0.16, 0.18}, {0.16, 0.2}, {-0.24, 0.2}}, -0.13, 0.13);
    b.pop();
    // pivot ears either side of beamA
    for (int s = -1; s <= 1; s += 2) {
        b.push();
        b.rotateX(M_PI / 2);
        b.extrude({{-0.2, 0.2}, {0.0, 0.2}, {-0.04, 0.32}, {-0.1, 0.35}, {-0.16, 0.32}}, s * 0.096 - 0.012,
                  s * 0.096 + 0.012);
        b.pop();
    }
    // pivot pin
    b.color(steel);
    b.push();
    b.translate(-0.1, 0, 0.3);
    b.rotateX(M_PI / 2);
    b.cylinder(0.025, 0.22, 8);
    b.pop();
    // elevation ram: barrel from the housing front, chrome rod towards beamA's underside
    b.color(dark);
    b.push();
    b.translate(0.1, 0, 0.19);
    b.rotateY(0.5);
    b.cylinder(0.035, 0.06, 8);
    b.pop();
    b.color(chrome);
    b.push();
    b.translate(0.11, 0, 0.21);
    b.rotateY(0.5);
    b.cylinder(0.018, 0.05, 6);
    b.pop();
    // counterweight at the back
    b.color(dark);
    b.box(0.06, 0.24, 0.1, -0.27, 0, 0.2);
}
