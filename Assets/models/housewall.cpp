// A side wall of the house: plastered, with a framed window opening between
// green shutters, and a tab near each end that the front and back lock onto.
#include "househelp.h"

JJ_MODEL(housewall) {
    using namespace house;
    // plane coordinates of the y plates: (z, x)
    const std::vector<double> zs = {-0.4, -0.13, -0.1, 0.2, 0.23, 0.35};
    const std::vector<double> xs = {-0.62, -0.5, -0.36, -0.33, 0.33, 0.36, 0.5, 0.62};
    propkit::plate(b, 1, -0.025, 0.025, zs, xs, plaster, [&](double z, double x, int, RGB& c) {
        const bool inZ = z > -0.1 && z < 0.2, inX = std::fabs(x) < 0.33;
        if (inZ && inX)
            return false; // window opening
        if (z > -0.13 && z < 0.23 && std::fabs(x) < 0.36)
            c = frame;
        else if (inZ && std::fabs(x) < 0.5)
            c = shutter;
        else
            c = plaster;
        return true;
    });
    b.color(wood);
    b.box(0.05, 0.35, 0.2, 0.425, 0, -0.2);
    b.box(0.05, 0.34, 0.2, -0.425, 0, -0.2);
}
