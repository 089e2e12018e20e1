// The back of the house: a plastered wall with two windows, the back door
// gap, a gable and the tabs (inside, at -x) that lock it to the side walls.
#include "househelp.h"

JJ_MODEL(houseback) {
    using namespace house;
    const Win wins[2] = {{-0.33, 0.0, -0.17, 0.18}, {0.17, 0.0, 0.33, 0.18}};
    const std::vector<double> ys = cuts({-0.5, -0.1, 0.1, 0.5}, wins, 2, true);
    const std::vector<double> zs = cuts({-0.5, -0.2, 0.3}, wins, 2, false);
    propkit::plate(b, 0, -0.025, 0.025, ys, zs, plasterIn, [&](double y, double z, int side, RGB& c) {
        if (std::fabs(y) < 0.1 && z < -0.2)
            return false; // back door
        c = windowColour(y, z, wins, 2, side > 0 ? plaster : plasterIn);
        return true;
    });
    gable(b, 0.5, 0.3, 0.8, 0.05);
    b.color(wood);
    b.boxFaces(0.125, 0.1, 0.06, -0.0875, 0, 0.7, 63 - 2);
    b.boxFaces(0.1, 0.05, 0.3, -0.075, -0.425, -0.35, 63 - 2);
    b.boxFaces(0.1, 0.05, 0.3, -0.075, 0.425, -0.35, 63 - 2);
}
