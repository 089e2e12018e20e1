// A wooden crate: planked core between two banded end caps (matches the Crate geoms).
#include "modelbuilder.h"

JJ_MODEL(crate) {
    const RGB wood = RGB::hex(0xC08A4A), dark = RGB::hex(0x8A5A2B), band = RGB::hex(0x6B6F75);
    // core with planks: alternate shades on each side
    b.color(wood);
    b.box(0.26, 0.26, 0.25);
    b.color(dark);
    for (int s = 0; s < 4; ++s) {
        b.push();
        b.rotateZ(s * M_PI / 2);
        b.box(0.02, 0.20, 0.03, 0.135, 0, 0.04);
        b.box(0.02, 0.20, 0.03, 0.135, 0, -0.04);
        b.pop();
    }
    // end caps with steel corner bands
    for (int e = -1; e <= 1; e += 2) {
        b.color(wood);
        b.box(0.34, 0.34, 0.1, 0, 0, e * 0.175);
        b.color(band);
        for (int cx = -1; cx <= 1; cx += 2)
            for (int cy = -1; cy <= 1; cy += 2)
                b.box(0.05, 0.05, 0.104, cx * 0.148, cy * 0.148, e * 0.175);
    }
}
