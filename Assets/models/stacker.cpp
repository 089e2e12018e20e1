// A shipping-container style stacker: corrugated red walls with dark corner
// posts, a steel roof plate and the yellow locating knob on top.
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(stacker) {
    const RGB red = RGB::hex(0xC0392B), redDark = RGB::hex(0x96281E), post = RGB::hex(0x3A3A3A),
              inside = RGB::hex(0x5A2019), roof = RGB::hex(0x7D858C), knob = RGB::hex(0xF5B800);
    // walls: 0.035 thick, outer faces at 0.1355
    struct Wall {
        double sx, sy, x, y;
        int outer;
    };
    const Wall walls[4] = {{0.035, 0.27, -0.118, 0, propkit::FX0},
                           {0.035, 0.27, 0.118, 0, propkit::FX1},
                           {0.27, 0.035, 0, -0.118, propkit::FY0},
                           {0.27, 0.035, 0, 0.118, propkit::FY1}};
    for (const Wall& w : walls)
        propkit::box(b, w.sx, w.sy, 0.4, w.x, w.y, 0, [&](int face, const propkit::Face& f) {
            if (face == propkit::FZ1)
                return; // under the roof plate
            if (face == w.outer) {
                // corrugation: vertical ribs in two shades inside a frame of
                // corner posts and top and bottom rails
                const bool alongU = std::fabs(f.V.z) > 0.5;
                const double h = alongU ? f.hu : f.hv, rail = 0.2 - 0.03;
                std::vector<double> cuts;
                const int n = 11;
                for (int k = 1; k < n; ++k)
                    cuts.push_back(-h + 2 * h * k / n);
                auto col = [&](int i, int j, RGB& c) {
                    const int k = alongU ? i : j, r = alongU ? j : i;
                    c = (k == 0 || k == n - 1 || r != 1) ? post : ((k & 1) ? redDark : red);
                    return true;
                };
                if (alongU)
                    propkit::grid(b, f, cuts, {-rail, rail}, col);
                else
                    propkit::grid(b, f, {-rail, rail}, cuts, col);
                return;
            }
            b.color(face == propkit::FZ0 ? post : inside);
            propkit::rect(b, f);
        });
    // roof plate
    b.color(roof);
    b.box(0.3414, 0.3414, 0.05, 0, 0, 0.225);
    // knob: four bars on edge under a cap
    b.color(knob);
    const double bars[4][5] = {{0.1, 0.0707, 0.0707, 0, 0.05},
                               {0.1, 0.0707, 0.0707, 0, -0.05},
                               {0.0707, 0.1, 0.0707, 0.05, 0},
                               {0.0707, 0.1, 0.0707, -0.05, 0}};
    for (int i = 0; i < 4; ++i) {
        b.push();
        b.translate(bars[i][3], bars[i][4], 0.25);
        if (i < 2)
            b.rotateX(M_PI / 4);
        else
            b.rotateY(M_PI / 4);
        b.box(bars[i][0], bars[i][1], bars[i][2]);
        b.pop();
    }
    b.box(0.1, 0.1, 0.05, 0, 0, 0.275);
}
