// A gilded sarcophagus with a painted lid. Its box (1.0 x 0.3 x 0.15) sits
// 0.025 below the body origin, as the coffin's geometry does.
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(sarcof) {
    const RGB gold = RGB::hex(0xD4A838), goldDark = RGB::hex(0xA8822A), blue = RGB::hex(0x2F5DA8),
              skin = RGB::hex(0xE0B84A), red = RGB::hex(0xB03A2E), black = RGB::hex(0x1E1E1E);
    const double z0 = -0.1, zLid = 0.0, z1 = 0.05, hx = 0.5, hy = 0.15;
    // lid: feet, winged body bands, collar, and the head with its striped headdress
    const std::vector<double> xs = {-0.5, -0.42, -0.34, -0.26, -0.18, -0.1,  -0.02, 0.06,
                                    0.14, 0.22,  0.26,  0.3,   0.33,  0.36, 0.44,  0.47, 0.5};
    const std::vector<double> ys = {-0.15, -0.11, -0.07, -0.03, 0.03, 0.07, 0.11, 0.15};
    propkit::planeCells(b, 2, z1, 1, xs, ys, [&](double x, double y, RGB& c) {
        const double ay = std::fabs(y);
        if (x < -0.42)
            c = gold;
        else if (x < 0.22)
            c = (((int)std::floor((x + 0.42) / 0.08)) & 1) ? gold : blue;
        else if (x < 0.26)
            c = red;
        else if (x < 0.3)
            c = gold;
        else if (ay < 0.07 && x > 0.33 && x < 0.47)
            c = (x > 0.36 && x < 0.44 && ay > 0.03 && ay < 0.07 && x > 0.4) ? black : skin; // eyes
        else
            c = (((int)std::floor((ay + 0.01) / 0.04)) & 1) ? blue : gold;
        return true;
    });
    // sides: gilded case with a blue band, the lid's edge in blue
    const std::vector<double> zs = {z0, -0.06, -0.04, zLid, z1};
    auto side = [&](double, double z, RGB& c) {
        c = z > zLid ? blue : ((z > -0.06 && z < -0.04) ? blue : gold);
        return true;
    };
    propkit::planeCells(b, 0, hx, 1, {-hy, hy}, zs, side);
    propkit::planeCells(b, 0, -hx, -1, {-hy, hy}, zs, side);
    // y planes: (z, x)
    auto sideY = [&](double z, double, RGB& c) { return side(0, z, c); };
    propkit::planeCells(b, 1, hy, 1, zs, {-hx, hx}, sideY);
    propkit::planeCells(b, 1, -hy, -1, zs, {-hx, hx}, sideY);
    b.color(goldDark);
    propkit::planeCells(b, 2, z0, -1, {-hx, hx}, {-hy, hy}, [&](double, double, RGB& c) {
        c = goldDark;
        return true;
    });
}
