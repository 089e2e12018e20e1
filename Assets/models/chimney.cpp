// A brick chimney stack with a concrete pot (two cheeks under a cap) and the
// tab at its foot that hooks it onto the house.
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(chimney) {
    const RGB bricks[3] = {RGB::hex(0xA8432F), RGB::hex(0xB5523A), RGB::hex(0x9A3B29)};
    const RGB soot = RGB::hex(0x2A2624), concrete = RGB::hex(0x9E9A92), tab = RGB::hex(0x6E6A64);
    const double z0 = -0.6, course = 0.075, h = 0.1;
    const int rows = 18; // 1.35 m of stack
    for (int j = 0; j < rows; ++j) {
        const double za = z0 + course * j, zb = za + course;
        const std::vector<double> joints =
            (j & 1) ? std::vector<double>{-h, -0.05, 0.05, h} : std::vector<double>{-h, 0, h};
        for (int axis = 0; axis < 2; ++axis)
            for (int sign = -1; sign <= 1; sign += 2) {
                int k = 0;
                auto col = [&](double, double, RGB& c) {
                    c = bricks[(j * 5 + (k++) * 7 + axis * 3 + (sign > 0)) % 3];
                    return true;
                };
                if (axis == 0) // x planes: (y, z)
                    propkit::planeCells(b, 0, sign * h, sign, joints, {za, zb}, col);
                else // y planes: (z, x)
                    propkit::planeCells(b, 1, sign * h, sign, {za, zb}, joints, col);
            }
    }
    b.color(bricks[2]);
    propkit::rect(b, propkit::boxFace(0.2, 0.2, 1.35, 0, 0, 0.075, propkit::FZ0));
    b.color(soot);
    propkit::rect(b, propkit::boxFace(0.2, 0.2, 1.35, 0, 0, 0.075, propkit::FZ1));
    // pot: cheeks under the cap (their tops are inside the cap)
    b.color(concrete);
    b.boxFaces(0.2, 0.05, 0.15, 0, 0.125, 0.775, 63 - 32);
    b.boxFaces(0.2, 0.05, 0.15, 0, -0.125, 0.775, 63 - 32);
    b.box(0.2, 0.3, 0.05, 0, 0, 0.875);
    // hooking tab
    b.color(tab);
    b.boxFaces(0.15, 0.2, 0.3, -0.175, 0, -0.45, 63 - 2);
}
