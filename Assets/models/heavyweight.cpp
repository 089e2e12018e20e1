// An iron weight: a dark block with yellow load plates on its sides and a
// lifting disc on a short stem.
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(heavyweight) {
    const RGB iron = RGB::hex(0x4B4F55), plate = RGB::hex(0xF5B800), top = RGB::hex(0x5C6168),
              ring = RGB::hex(0x8C939B);
    propkit::box(b, 0.8, 0.8, 0.8, 0, 0, 0, [&](int face, const propkit::Face& f) {
        if (face == propkit::FZ0) {
            b.color(iron);
            propkit::rect(b, f);
        } else if (face == propkit::FZ1)
            propkit::panel(b, f, 0.06, 0.06, 0.02, iron, top);
        else
            propkit::panel(b, f, 0.2, 0.25, 0.015, iron, plate);
    });
    b.color(ring);
    b.boxFaces(0.08, 0.08, 0.145, 0, 0, 0.4525, 15); // from inside the top recess
    b.push();
    b.translate(0, 0, 0.55);
    b.cylinder(0.19, 0.05, 16);
    b.pop();
}
