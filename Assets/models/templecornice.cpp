// The temple cornice: a marble beam with a triglyph frieze, and the pediment
// (two tilted halves with a painted tympanum) under raking mouldings.
#include "modelbuilder.h"
#include "propkit.h"

JJ_MODEL(templecornice) {
    const RGB marble = RGB::hex(0xEDE8DC), triglyph = RGB::hex(0x5F7E9E), tympanum = RGB::hex(0x9DB8D0);
    // beam with the frieze on both long faces
    propkit::box(b, 3.4, 0.2, 0.24, 0, 0, -0.1, [&](int face, const propkit::Face& f) {
        if (face == propkit::FY0 || face == propkit::FY1) {
            const bool alongU = std::fabs(f.U.x) > 0.5;
            std::vector<double> cuts;
            const int n = 17;
            for (int k = 1; k < 2 * n; ++k)
                cuts.push_back(-1.7 + 3.4 * k / (2 * n));
            const double frieze = 0.04; // a plain band below the frieze
            auto col = [&](int i, int j, RGB& c) {
                const int along = alongU ? i : j, across = alongU ? j : i;
                const bool upper = across == 1;
                c = (upper && (along & 1) && (along % 4 == 1)) ? triglyph : marble;
                return true;
            };
            // the frieze is the upper part of the face
            const double cutZ = -0.12 + frieze;
            if (alongU)
                propkit::grid(b, f, cuts, {cutZ}, col);
            else
                propkit::grid(b, f, {cutZ}, cuts, col);
        } else {
            b.color(marble);
            propkit::rect(b, f);
        }
    });
    for (int s = -1; s <= 1; s += 2) {
        b.push();
        b.translate(s * 0.82, 0, 0.1);
        b.rotateY(s * 0.13962634);
        propkit::box(b, 1.7, 0.1, 0.4, 0, 0, 0, [&](int face, const propkit::Face& f) {
            b.color((face == propkit::FY0 || face == propkit::FY1) ? tympanum : marble);
            propkit::rect(b, f);
        });
        b.pop();
        b.push();
        b.translate(s * 0.85, 0, 0.3);
        b.rotateY(s * 0.13962634);
        b.color(marble);
        b.box(1.75, 0.2, 0.05);
        b.pop();
    }
}
