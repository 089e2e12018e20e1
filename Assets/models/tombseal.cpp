// The tomb's sandstone sealing slab: carved glyph rows in a recessed field,
// rims that hang over the tomb walls, and a stone handle bar on two blocks.
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(tombseal) {
    const RGB sand = RGB::hex(0xD6B77A), field = RGB::hex(0xC9A868), glyph = RGB::hex(0x8E6E3E),
              blue = RGB::hex(0x3E6E9E), rim = RGB::hex(0xC4A46A), handle = RGB::hex(0xA8885A);
    // slab top: a border and a recessed field of glyphs
    const propkit::Face top = propkit::boxFace(1.8, 1.8, 0.1, 0, 0, 0, propkit::FZ1);
    const double inner = 0.72, depth = 0.015;
    propkit::grid(b, top, {-inner, inner}, {-inner, inner}, [&](int i, int j, RGB& c) {
        c = sand;
        return !(i == 1 && j == 1);
    });
    {
        // glyph field: rows of symbols, a blue cartouche band in the middle
        std::vector<double> cuts;
        const int n = 12;
        for (int k = 1; k < n; ++k)
            cuts.push_back(-inner + 2 * inner * k / n);
        const propkit::Face back{top.c + V3(0, 0, -depth), top.U, top.V, inner, inner};
        propkit::grid(b, back, cuts, cuts, [&](int i, int j, RGB& c) {
            if (j == 5 || j == 6)
                c = (i == 0 || i == n - 1) ? glyph : blue;
            else if ((i * 7 + j * 3) % 5 == 0 || ((i + j) % 4 == 1 && (j & 1)))
                c = glyph;
            else
                c = field;
            return true;
        });
        const V3 d(0, 0, -depth);
        const V3 p00 = top.at(-inner, -inner), p10 = top.at(inner, -inner), p11 = top.at(inner, inner),
                 p01 = top.at(-inner, inner);
        b.color(sand);
        b.quad(p00, p10, p10 + d, p00 + d);
        b.quad(p10, p11, p11 + d, p10 + d);
        b.quad(p11, p01, p01 + d, p11 + d);
        b.quad(p01, p00, p00 + d, p01 + d);
    }
    // underside of the slab between the rims
    b.color(rim);
    propkit::rect(b, propkit::boxFace(1.8, 1.8, 0.1, 0, 0, 0, propkit::FZ0));
    // rims (the slab's sides are inside them)
    b.box(0.1, 2, 0.2, -0.95, 0, -0.05);
    b.box(0.1, 2, 0.2, 0.95, 0, -0.05);
    b.boxFaces(1.8, 0.1, 0.2, 0, -0.95, -0.05, 63 - 3);
    b.boxFaces(1.8, 0.1, 0.2, 0, 0.95, -0.05, 63 - 3);
    // handle
    b.color(handle);
    // the blocks stand in the recessed field
    b.boxFaces(0.07, 0.18, 0.215, -0.324, 0, 0.1425, 63 - 16);
    b.boxFaces(0.07, 0.18, 0.215, 0.324, 0, 0.1425, 63 - 16);
    b.push();
    b.translate(0, 0, 0.25);
    b.rotateY(M_PI / 2);
    b.capsule(0.1, 0.87, 10, 6);
    b.pop();
}
