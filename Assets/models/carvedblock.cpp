// A granite block (0.3 m cube) with a meander carved into a recessed
// panel on every face.
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(carvedblock) {
    const RGB granite = RGB::hex(0x9A8F88), recess = RGB::hex(0x82776F), carving = RGB::hex(0x5E544D);
    static const char* meander[5] = {"#####", "....#", "###.#", "#...#", "#####"};
    propkit::box(b, 0.3, 0.3, 0.3, 0, 0, 0, [&](int, const propkit::Face& f) {
        propkit::panelWith(b, f, 0.04, 0.04, 0.015, granite, [&](const propkit::Face& back) {
            std::vector<double> cuts;
            const int n = 5;
            for (int k = 1; k < n; ++k)
                cuts.push_back(-back.hu + 2 * back.hu * k / n);
            propkit::grid(b, back, cuts, cuts, [&](int i, int j, RGB& c) {
                c = meander[j][i] == '#' ? carving : recess;
                return true;
            });
        });
    });
}
