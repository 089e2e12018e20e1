// A yellow steel frame; the uprights carry black hazard stripes.
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(frame) {
    const RGB yellow = RGB::hex(0xF5B800), black = RGB::hex(0x2A2A2A), dark = RGB::hex(0xC99600);
    b.color(dark);
    // Top and bottom bars sit at z ±0.425 and are 0.05 thick, so they end flush with the 0.9-tall
    // uprights (z -0.45 to 0.45).
    b.box(0.79, 0.1, 0.05, 0, 0, -0.425);
    b.box(0.79, 0.1, 0.05, 0, 0, 0.425);
    for (int s = -1; s <= 1; s += 2)
        propkit::box(b, 0.05, 0.1, 0.9, s * 0.425, 0, 0, [&](int face, const propkit::Face& f) {
            // Only the two faces normal to y get the nine yellow and black bands, with the flag
            // true just for FY1; the other four faces are plain yellow.
            if (face == propkit::FY0 || face == propkit::FY1)
                propkit::bands(b, f, 9, face == propkit::FY1, yellow, black);
            else {
                b.color(yellow);
                propkit::rect(b, f);
            }
        });
}
