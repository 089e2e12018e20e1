// A precast concrete wall piece on its T footing, with a recessed panel on
// both faces and a yellow lifting eye (rail on two lugs) on top.
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(prisonwall) {
    const RGB concrete = RGB::hex(0xA9A6A0), panel = RGB::hex(0x94918B), footing = RGB::hex(0x85827C),
              lift = RGB::hex(0xF5B800);
    propkit::box(b, 0.1, 0.98, 1.2, 0, 0, 0, [&](int face, const propkit::Face& f) {
        if (face == propkit::FX0 || face == propkit::FX1)
            propkit::panel(b, f, 0.1, 0.1, 0.015, concrete, panel);
        else if (face != propkit::FZ0) {
            b.color(concrete);
            propkit::rect(b, f);
        }
    });
    b.color(footing);
    b.boxFaces(0.7, 0.8, 0.1, 0, 0, -0.55, 63);
    b.boxFaces(0.1, 0.8, 0.2, 0, 0, -0.7, 63 - 32);
    b.color(lift);
    b.box(0.1, 0.98, 0.1, 0, 0, 0.75);
    b.boxFaces(0.1, 0.29, 0.1, 0, -0.35, 0.65, 15);
    b.boxFaces(0.1, 0.29, 0.1, 0, 0.35, 0.65, 15);
}
