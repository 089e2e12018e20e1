// The crane-test court: an outdoor basketball court (floor z = 0) with its
// lines cut into the floor, one basket at the east end (ring centred at
// (2.35, 0, 1.40), inner radius 0.17, backboard and post behind it), the ball
// tee at (-3.5, 0) whose top at z = 0.49 holds the ball at 0.6, bleachers on
// the north side and a fence round the rest. The net is drawn-only scenery.
#include "modelbuilder.h"
#include "skillskit.h"

namespace {

using skillskit::Floor;

const RGB WOOD = RGB::hex(0xDDA15E), PAINT = RGB::hex(0xC65A3A), LINE = RGB::hex(0xF7F5EE), APRON = RGB::hex(0x3A6EA5),
          SPOT = RGB::hex(0xF5B800), ORANGE = RGB::hex(0xE8591A), STEEL = RGB::hex(0x8A8F96),
          BOARD = RGB::hex(0xF4F4F0), RED = RGB::hex(0xD7261E);

// Ring and tee numbers the level relies on.
const double RING_X = 2.35, RING_Z = 1.40, RING_R = 0.18, TUBE = 0.02;
const double TEE_X = -3.5, TEE_TOP = 0.49;

void floorAndLines(ModelBuilder& b) {
    Floor f;
    f.rect(-5, -2.6, 2.9, 2.6, 1.0, WOOD);
    f.rect(-6.2, -3.8, -5, 3.8, 1.0, APRON);
    f.rect(2.9, -3.8, 4.2, 3.8, 1.0, APRON);
    f.rect(-5, -3.8, 2.9, -2.6, 1.0, APRON);
    f.rect(-5, 2.6, 2.9, 3.8, 1.0, APRON);
    // grass outside the fence
    const RGB grass = RGB::hex(0x6DBE45);
    f.rect(-8, -6, -6.2, 5.3, 1.0, grass);
    f.rect(4.2, -6, 6, 5.3, 1.0, grass);
    f.rect(-6.2, -6, 4.2, -3.8, 1.0, grass);

    const double w = 0.05;
    // keys (painted) and the centre circle
    f.paintRect(1.3, -0.6, 2.9, 0.6, PAINT);
    f.paintRect(-5, -0.6, -3.4, 0.6, PAINT);
    // the ball's start spot round the tee
    f.paintDisc(TEE_X, 0, 0.3, 0, 2 * M_PI, 8, SPOT);
    // boundary and centre line
    f.paintLine(V2(-5, -2.575), V2(2.9, -2.575), w, LINE);
    f.paintLine(V2(-5, 2.575), V2(2.9, 2.575), w, LINE);
    f.paintLine(V2(-4.975, -2.55), V2(-4.975, 2.55), w, LINE);
    f.paintLine(V2(2.875, -2.55), V2(2.875, 2.55), w, LINE);
    f.paintLine(V2(-1.05, -2.55), V2(-1.05, 2.55), w, LINE);
    f.paintArc(-1.05, 0, 0.6, w, 0, 2 * M_PI, 16, LINE);
    // the key outlines and free-throw circles at both ends
    for (int end = 0; end < 2; ++end) {
        const double base = end ? 2.85 : -4.95, ft = end ? 1.3 : -3.4, dir = end ? -1 : 1;
        f.paintLine(V2(base, 0.6), V2(ft, 0.6), w, LINE);
        f.paintLine(V2(base, -0.6), V2(ft, -0.6), w, LINE);
        f.paintLine(V2(ft, -0.625), V2(ft, 0.625), w, LINE);
        const double a0 = dir > 0 ? -M_PI / 2 : M_PI / 2;
        f.paintArc(ft, 0, 0.6, w, a0, a0 + M_PI, 6, LINE);
        // three-point line: straight from the baseline, then the arc round the basket
        const double hx = end ? RING_X : -4.4, r3 = 2.05, ys = 1.9;
        const double xs = hx + dir * std::sqrt(r3 * r3 - ys * ys);
        f.paintLine(V2(base, ys), V2(xs, ys), w, LINE);
        f.paintLine(V2(base, -ys), V2(xs, -ys), w, LINE);
        const double aEnd = std::atan2(ys, dir * (xs - hx));
        if (dir < 0)
            f.paintArc(hx, 0, r3, w, M_PI - aEnd, M_PI + aEnd, 10, LINE);
        else
            f.paintArc(hx, 0, r3, w, -aEnd, aEnd, 10, LINE);
    }
    f.emit(b, 0);
}

void basket(ModelBuilder& b) {
    // ring: twelve tube pieces whose inner faces lie 0.17 from the centre
    b.color(ORANGE);
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * (i + 0.5) / n;
        const double len = 2 * (RING_R + TUBE / 2) * std::tan(M_PI / n);
        b.push();
        b.translate(RING_X + RING_R * std::cos(a), RING_R * std::sin(a), RING_Z);
        b.rotateZ(a);
        b.box(TUBE, len, TUBE);
        b.pop();
    }
    // bracket from the back of the ring to the board, under the ring's plane
    b.box(0.1, 0.1, 0.03, 2.58, 0, RING_Z - 0.025);
    // backboard with its target square
    b.color(BOARD);
    b.box(0.04, 0.9, 0.6, 2.65, 0, 1.55);
    b.color(RED);
    b.box(0.01, 0.3, 0.025, 2.625, 0, 1.6125);
    b.box(0.01, 0.3, 0.025, 2.625, 0, 1.4225);
    b.box(0.01, 0.025, 0.165, 2.625, 0.1375, 1.5175);
    b.box(0.01, 0.025, 0.165, 2.625, -0.1375, 1.5175);
    b.box(0.01, 0.9, 0.03, 2.625, 0, 1.835);
    b.box(0.01, 0.9, 0.03, 2.625, 0, 1.265);
    // arm and post behind the baseline
    b.color(STEEL);
    b.box(0.48, 0.08, 0.08, 2.91, 0, 1.56);
    b.box(0.12, 0.12, 1.75, 3.2, 0, 0.875);
    b.color(APRON);
    b.boxFaces(0.22, 0.22, 0.9, 3.2, 0, 0.45, 63 & ~16);
}

void tee(ModelBuilder& b) {
    b.color(RGB::hex(0x3B3F46));
    b.boxFaces(0.3, 0.3, 0.03, TEE_X, 0, 0.015, 63 & ~16);
    b.color(SPOT);
    b.push();
    b.translate(TEE_X, 0, 0);
    b.frustum(0.1, 0.03, 0.03, TEE_TOP, 8);
    b.pop();
}

void bleachers(ModelBuilder& b) {
    const RGB step[3] = {RGB::hex(0xD0D3D8), RGB::hex(0x3A6EA5), RGB::hex(0xF5B800)};
    for (int k = 0; k < 3; ++k) {
        const double y0 = 3.8 + 0.45 * k, z1 = 0.25 * (k + 1);
        b.color(step[k]);
        for (int s = 0; s < 5; ++s) {
            const double x0 = -6.2 + 2.08 * s, x1 = x0 + 2.08;
            b.boxFaces(x1 - x0, 5.3 - y0, 0.25, (x0 + x1) / 2, (y0 + 5.3) / 2, z1 - 0.125, 63 & ~16);
        }
    }
    b.color(STEEL);
    for (int s = 0; s <= 5; ++s)
        b.box(0.06, 0.06, 0.55, -6.17 + 2.08 * s - (s == 5 ? 0.06 : 0), 5.25, 1.0);
    b.box(10.4, 0.06, 0.06, -1.0, 5.25, 1.27);
    // a few spectators
    const RGB shirts[5] = {RGB::hex(0xD7261E), RGB::hex(0x2F8F5B), RGB::hex(0x7B4FB8), RGB::hex(0xF08A24),
                           RGB::hex(0x1F5FBF)};
    const double xs[5] = {-4.9, -3.0, -0.6, 1.2, 3.1};
    for (int p = 0; p < 5; ++p) {
        const int row = p % 3;
        const double y = 3.8 + 0.45 * row + 0.25, z = 0.25 * (row + 1);
        b.color(shirts[p]);
        b.push();
        b.translate(xs[p], y, z + 0.22);
        b.capsule(0.09, 0.18, 6, 4);
        b.pop();
        b.color(RGB::hex(0xF1C9A0));
        b.push();
        b.translate(xs[p], y, z + 0.5);
        b.sphere(0.08, 6, 4);
        b.pop();
    }
}

} // namespace

JJ_MODEL(court) {
    floorAndLines(b);
    basket(b);
    tee(b);
    bleachers(b);
    const RGB post = RGB::hex(0x2F3A44), board = RGB::hex(0x2F7D4F);
    skillskit::fence(b, V2(-6.2, -3.85), V2(4.25, -3.85), 0, 1.3, post, board);
    skillskit::fence(b, V2(4.25, -3.85), V2(4.25, 3.8), 0, 1.3, post, board);
    skillskit::fence(b, V2(-6.25, 3.8), V2(-6.25, -3.85), 0, 1.3, post, board);
    skillskit::tree(b, -7.0, -4.8, 0, 1.2);
    skillskit::tree(b, 5.2, -4.6, 0, 1.0);
    skillskit::tree(b, 5.4, 2.5, 0, 1.3);
}
