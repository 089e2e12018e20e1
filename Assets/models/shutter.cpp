// A ribbed steel shutter with a yellow handle bar above its top edge.
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(shutter) {
    const RGB steel = RGB::hex(0x9AA3AD), rib = RGB::hex(0x7D858C), handle = RGB::hex(0xF5B800);
    propkit::box(b, 0.36, 0.05, 0.3, 0, 0, 0, [&](int face, const propkit::Face& f) {
        if (face == propkit::FY0 || face == propkit::FY1)
            propkit::bands(b, f, 6, face == propkit::FY1, steel, rib);
        else {
            b.color(rib);
            propkit::rect(b, f);
        }
    });
    // the handle bar stands 0.1 above the plate (the prongs reach into the
    // gap); two thin posts show what holds it
    b.color(handle);
    b.box(0.36, 0.05, 0.05, 0, 0, 0.275);
    b.boxFaces(0.03, 0.03, 0.1, -0.165, 0, 0.2, 15);
    b.boxFaces(0.03, 0.03, 0.1, 0.165, 0, 0.2, 15);
}
