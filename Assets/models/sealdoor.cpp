// The hangar gate: a steel door leaf on two cross bars whose ends carry the
// bracket pairs the locking pins stand through.
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(sealdoor) {
    const RGB bar = RGB::hex(0x5E656D), ends = RGB::hex(0xF5B800), bracket = RGB::hex(0x9AA3AD),
              leaf = RGB::hex(0x5D7A5A), leafPanel = RGB::hex(0x4C6649);
    for (double z : {0.35, -0.15}) {
        b.color(bar);
        b.box(0.21, 1.09, 0.1, 0, 0, z);
        b.color(ends);
        b.box(0.21, 0.05, 0.1, 0, -0.68, z);
        b.box(0.21, 0.05, 0.1, 0, 0.68, z);
        b.color(bracket);
        for (double x : {-0.08, 0.08})
            for (double y : {-0.6, 0.6})
                b.boxFaces(0.05, 0.11, 0.1, x, y, z, 3 + 16 + 32);
    }
    propkit::box(b, 0.07, 0.9, 0.6, 0, 0, 0, [&](int face, const propkit::Face& f) {
        if (face == propkit::FX0 || face == propkit::FX1)
            propkit::panel(b, f, 0.06, 0.06, 0.01, leaf, leafPanel);
        else {
            b.color(leaf);
            propkit::rect(b, f);
        }
    });
}
