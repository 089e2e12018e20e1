// A wooden crate: a planked core between two end caps with steel corner
// bands. Details are coplanar cells, so nothing flickers at a distance.
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(crate) {
    const RGB wood = RGB::hex(0xC08A4A), woodLight = RGB::hex(0xCF9A58), batten = RGB::hex(0x8A5A2B),
              band = RGB::hex(0x6B6F75);
    // core: three planks a side, dark battens at the corners
    propkit::box(b, 0.26, 0.26, 0.25, 0, 0, 0, [&](int face, const propkit::Face& f) {
        if (face == propkit::FZ0 || face == propkit::FZ1)
            return; // inside the caps
        const bool vAlongZ = std::fabs(f.V.z) > 0.5;
        const double hz = 0.125, e = 0.1;
        const std::vector<double> zc = {-hz / 3, hz / 3}, sc = {-e, e};
        auto col = [&](int i, int j, RGB& c) {
            const int plank = vAlongZ ? j : i, across = vAlongZ ? i : j;
            c = (across != 1) ? batten : ((plank & 1) ? woodLight : wood);
            return true;
        };
        if (vAlongZ)
            propkit::grid(b, f, sc, zc, col);
        else
            propkit::grid(b, f, zc, sc, col);
    });
    // caps: steel bands round the corners, boards on the ends
    for (int s = -1; s <= 1; s += 2)
        propkit::box(b, 0.34, 0.34, 0.1, 0, 0, s * 0.175, [&](int face, const propkit::Face& f) {
            const bool end = (face == propkit::FZ1 && s > 0) || (face == propkit::FZ0 && s < 0);
            if (face == propkit::FZ0 || face == propkit::FZ1) {
                const std::vector<double> c3 = {-0.12, -0.04, 0.04, 0.12};
                propkit::grid(b, f, c3, c3, [&](int i, int j, RGB& c) {
                    const bool corner = (i == 0 || i == 4) && (j == 0 || j == 4);
                    c = corner ? band : (end ? ((i & 1) ? woodLight : wood) : batten);
                    return true;
                });
                return;
            }
            const bool vAlongZ = std::fabs(f.V.z) > 0.5;
            const std::vector<double> sc = {-0.12, 0.12};
            auto col = [&](int i, int j, RGB& c) {
                const int across = vAlongZ ? i : j;
                c = across == 1 ? wood : band;
                return true;
            };
            if (vAlongZ)
                propkit::grid(b, f, sc, {}, col);
            else
                propkit::grid(b, f, {}, sc, col);
        });
}
