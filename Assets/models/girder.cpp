// A red-oxide steel girder: top bar and bottom flange joined by a web, with
// two stiffened web blocks (the lugs of the Girder's geoms).
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(girder) {
    const RGB oxide = RGB::hex(0xB5472E), deep = RGB::hex(0x8E3522);
    b.color(oxide);
    b.box(1.98, 0.08, 0.08, 0, 0, 0.12);
    b.box(1.98, 0.2, 0.05, 0, 0, -0.025);
    // thin web where the lugs leave gaps
    b.color(deep);
    b.boxFaces(0.3, 0.02, 0.08, 0, 0, 0.04, 15);
    b.boxFaces(0.14, 0.02, 0.08, 0.92, 0, 0.04, 15);
    b.boxFaces(0.14, 0.02, 0.08, -0.92, 0, 0.04, 15);
    for (int s = -1; s <= 1; s += 2)
        propkit::box(b, 0.7, 0.08, 0.08, s * 0.5, 0, 0.04, [&](int face, const propkit::Face& f) {
            if (face == propkit::FY0 || face == propkit::FY1)
                propkit::panel(b, f, 0.012, 0.012, 0.02, oxide, deep);
            else if (face == propkit::FX0 || face == propkit::FX1) {
                b.color(oxide);
                propkit::rect(b, f);
            }
        });
}
