// A red and white striped marker pole on a yellow base plate.
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(markerpole) {
    const RGB red = RGB::hex(0xD7261E), white = RGB::hex(0xF4F4F0), base = RGB::hex(0xF5B800);
    propkit::box(b, 0.1, 0.1, 0.6, 0, 0, 0, [&](int face, const propkit::Face& f) {
        if (face == propkit::FZ0)
            return; // stands on the plate
        if (face == propkit::FZ1) {
            b.color(red);
            propkit::rect(b, f);
            return;
        }
        // six bands, red at the top
        const bool vAlongZ = std::fabs(f.V.z) > 0.5;
        std::vector<double> cuts;
        for (int k = 1; k < 6; ++k)
            cuts.push_back(-0.3 + 0.1 * k);
        auto col = [&](int i, int j, RGB& c) {
            const int band = vAlongZ ? j : i; // counted from the bottom
            c = (band & 1) ? red : white;
            return true;
        };
        if (vAlongZ)
            propkit::grid(b, f, {}, cuts, col);
        else
            propkit::grid(b, f, cuts, {}, col);
    });
    b.color(base);
    b.box(0.2, 0.2, 0.05, 0, 0, -0.325);
}
