// A blue pack crate: recessed panels framed by its twelve edge bars (the bars
// are the grip pieces of the PackCrate, flush with the 0.4 m core).
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(packcrate) {
    const RGB bar = RGB::hex(0x1F3F7A), panel = RGB::hex(0x3C8DE8);
    propkit::box(b, 0.4, 0.4, 0.4, 0, 0, 0,
                 [&](int, const propkit::Face& f) { propkit::panel(b, f, 0.1, 0.1, 0.02, bar, panel); });
}
