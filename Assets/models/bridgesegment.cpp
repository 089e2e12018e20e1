// A bridge segment: a steel deck whose grip plates (grey) and grip bars
// (yellow) are divided by dark slots the prongs reach through, and two
// bearer bars under its ends.
#include "modelbuilder.h"
#include "propkit.h"

namespace {
struct R {
    double x0, y0, x1, y1;
    bool bar;
};
// The grip pieces of the BridgeSegment, as seen from above.
const R kGrips[9] = {
    {-0.98, -0.5, -0.05, -0.05, false}, {0.05, -0.5, 0.98, -0.05, false}, {0.05, 0.05, 0.98, 0.5, false},
    {-0.98, 0.05, -0.05, 0.5, false},   {0.4, 0.025, 0.98, 0.125, true},  {-0.98, 0.025, -0.4, 0.125, true},
    {-0.05, 0.4, 0.05, 0.5, true},      {-0.05, -0.5, 0.05, -0.4, true},  {-0.15, -0.15, 0.15, 0.15, true},
};
} // namespace

JJ_MODEL(bridgesegment) {
    const RGB plate = RGB::hex(0x8C939B), grip = RGB::hex(0xF5B800), slot = RGB::hex(0x2B2D30),
              side = RGB::hex(0x6B7178), under = RGB::hex(0x3E4349);
    propkit::box(b, 1.96, 1, 0.05, 0, 0, 0, [&](int face, const propkit::Face& f) {
        if (face != propkit::FZ1) {
            b.color(face == propkit::FZ0 ? under : side);
            propkit::rect(b, f);
        }
    });
    const std::vector<double> xs = {-0.98, -0.4, -0.15, -0.05, 0.05, 0.15, 0.4, 0.98};
    const std::vector<double> ys = {-0.5, -0.4, -0.15, -0.05, 0.025, 0.05, 0.125, 0.15, 0.4, 0.5};
    propkit::planeCells(b, 2, 0.025, 1, xs, ys, [&](double x, double y, RGB& c) {
        c = slot;
        for (int k = 8; k >= 0; --k) {
            const R& r = kGrips[k];
            if (x > r.x0 && x < r.x1 && y > r.y0 && y < r.y1) {
                c = r.bar ? grip : plate;
                break;
            }
        }
        return true;
    });
    b.color(under);
    b.boxFaces(0.08, 1, 0.1, 0.94, 0, -0.075, 63 - 32);
    b.boxFaces(0.08, 1, 0.1, -0.94, 0, -0.075, 63 - 32);
}
