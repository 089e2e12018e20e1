// The front of the house (outside at -x): door gap, windows, a flower box
// under the ground-floor window, the gable with its ridge block, and the
// tabs (inside, at +x) that lock it to the side walls.
#include "househelp.h"

JJ_MODEL(housefront) {
    using namespace house;
    const Win wins[3] = {{0.0, -0.3, 0.35, -0.05}, {-0.35, 0.12, -0.15, 0.3}, {0.15, 0.12, 0.35, 0.3}};
    const std::vector<double> ys = cuts({-0.5, -0.4, -0.2, 0.5}, wins, 3, true);
    const std::vector<double> zs = cuts({-0.5, -0.1, 0.4}, wins, 3, false);
    propkit::plate(b, 0, -0.025, 0.025, ys, zs, plasterIn, [&](double y, double z, int side, RGB& c) {
        if (y > -0.4 && y < -0.2 && z < -0.1)
            return false; // front door
        c = windowColour(y, z, wins, 3, side < 0 ? plaster : plasterIn);
        return true;
    });
    gable(b, 0.4, 0.4, 0.8, 0.05);
    b.color(wood);
    b.box(0.3, 0.1, 0.06, 0, 0, 0.7);
    b.boxFaces(0.1, 0.05, 0.3, 0.075, -0.425, -0.35, 63 - 1);
    b.boxFaces(0.1, 0.05, 0.3, 0.075, 0.425, -0.35, 63 - 1);
    // flower box
    b.boxFaces(0.15, 0.7, 0.05, -0.1, 0.15, -0.375, 63 - 2 - 32);
    b.color(shutter);
    propkit::rect(b, propkit::boxFace(0.15, 0.7, 0.05, -0.1, 0.15, -0.375, propkit::FZ1));
}
