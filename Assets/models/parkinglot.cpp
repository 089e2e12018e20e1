// The driving-test street: a two-lane street along X (the truck starts on it
// at y = 0), a parking lane behind the marker-pole line y = -0.85 with the
// test bay between the poles at x = -0.43 and 1.94, low kerbs, sidewalks,
// shops, parked cars and trees. Ground z = 0 under the street, the lane and
// the bay; the sidewalks are 6 cm up behind sloped kerbs well clear of the bay.
#include "modelbuilder.h"
#include "skillskit.h"

namespace {

using skillskit::Floor;

const RGB STREET = RGB::hex(0x55585E), LANE = RGB::hex(0x6E7177), WHITE = RGB::hex(0xF2F2EC),
          YELLOW = RGB::hex(0xF5B800), KERB = RGB::hex(0xD5D2CB), PAVING = RGB::hex(0xC4BCAE),
          PAVING2 = RGB::hex(0xB5AD9F), GRASS = RGB::hex(0x6DBE45), HEDGE = RGB::hex(0x3C8F3A);

const double SIDEWALK = 0.06;

void ground(ModelBuilder& b) {
    Floor f;
    f.rect(-8, -2.2, 8, -0.75, 1.0, LANE);
    f.rect(-8, -0.75, 8, 1.8, 1.0, STREET);
    // street edge line (the poles stand just behind it) and the centre dashes
    f.paintLine(V2(-8, -0.75), V2(8, -0.75), 0.05, WHITE);
    for (double x = -7.75; x < 7.9; x += 1.0)
        f.paintLine(V2(x, 0.55), V2(x + 0.5, 0.55), 0.05, WHITE);
    // the test bay, outlined in yellow, with a yellow box in the middle of its back line
    f.paintLine(V2(-0.22, -0.775), V2(-0.22, -1.95), 0.05, YELLOW);
    f.paintLine(V2(1.72, -0.775), V2(1.72, -1.95), 0.05, YELLOW);
    f.paintLine(V2(-0.245, -1.95), V2(1.745, -1.95), 0.05, YELLOW);
    f.paintRect(0.55, -1.72, 0.95, -1.62, YELLOW);
    // the other bays of the lane
    for (double x : {-7.6, -5.6, -3.6, 3.8, 5.8, 7.7})
        f.paintLine(V2(x, -0.775), V2(x, -2.1), 0.05, WHITE);
    // a zebra crossing at the west end
    for (int k = 0; k < 6; ++k) {
        const double y = -0.6 + 0.4 * k;
        f.paintRect(-7.0, y, -6.2, y + 0.2, WHITE);
    }
    f.emit(b, 0);

    // kerbs up to the sidewalks (sloped, 6 cm)
    b.color(KERB);
    skillskit::kerbAlongX(b, -8, 8, -2.2, 0.08, SIDEWALK, -1, 1.0);
    skillskit::kerbAlongX(b, -8, 8, 1.8, 0.08, SIDEWALK, 1, 1.0);

    Floor s;
    s.rect(-8, -3.6, 8, -2.28, 1.0, PAVING);
    s.rect(-8, 1.88, 8, 3.0, 1.0, PAVING);
    for (size_t i = 0; i < s.cells.size(); ++i)
        if (i & 1)
            s.cells[i].c = PAVING2;
    s.rect(-8, 3.0, 8, 5.0, 1.0, GRASS);
    s.emit(b, SIDEWALK);
}

// A row of shop houses along the south sidewalk, facades facing the street (+y).
void shop(ModelBuilder& b, double x0, double x1, double h, const RGB& wall, const RGB& trim, const RGB& awnA,
          const RGB& awnB) {
    const double yF = -3.6, depth = 1.8, cx = (x0 + x1) / 2, w = x1 - x0;
    const RGB glass = RGB::hex(0x2E4A66), door = RGB::hex(0x6B3F22);
    b.color(wall);
    b.boxFaces(w, depth, h, cx, yF - depth / 2, h / 2, 63 & ~16);
    b.color(trim);
    b.box(w + 0.04, depth + 0.04, 0.1, cx, yF - depth / 2, h + 0.05); // cornice
    b.box(w, 0.04, 0.08, cx, yF + 0.02, 1.2);                         // band above the shop front
    // shop window and door
    b.color(glass);
    b.box(w * 0.45, 0.03, 0.6, cx - w * 0.18, yF + 0.015, 0.55);
    b.color(door);
    b.box(0.4, 0.03, 0.8, cx + w * 0.25, yF + 0.015, 0.46);
    // upper windows
    for (int k = 0; k < 3; ++k) {
        const double x = x0 + w * (k + 0.5) / 3;
        b.color(glass);
        b.box(0.45, 0.03, 0.42, x, yF + 0.015, 1.62);
        b.color(trim);
        b.box(0.55, 0.08, 0.04, x, yF + 0.04, 1.39);
    }
    // striped awning over the shop front
    const int stripes = 8;
    const double aw = w * 0.8, sw = aw / stripes;
    for (int k = 0; k < stripes; ++k) {
        b.color((k & 1) ? awnB : awnA);
        b.push();
        b.translate(cx - aw / 2 + sw * (k + 0.5), yF + 0.22, 1.02);
        b.rotateX(-0.45);
        b.box(sw, 0.5, 0.025);
        b.pop();
    }
}

// Red and white road barrier across the end of the street.
void barrier(ModelBuilder& b, double x, double y0, double y1) {
    const RGB red = RGB::hex(0xD7261E), grey = RGB::hex(0x6B6F75);
    const int n = std::max(2, (int)std::ceil((y1 - y0) / 0.5));
    for (int k = 0; k < n; ++k) {
        const double a = y0 + (y1 - y0) * k / n, c = y0 + (y1 - y0) * (k + 1) / n;
        b.color((k & 1) ? WHITE : red);
        b.box(0.12, c - a, 0.38, x, (a + c) / 2, 0.27);
    }
    b.color(grey);
    for (double y : {y0 + 0.3, (y0 + y1) / 2, y1 - 0.3})
        b.box(0.2, 0.1, 0.62, x, y, 0.31);
}

void parkingSign(ModelBuilder& b, double x, double y) {
    const RGB blue = RGB::hex(0x1F5FBF), grey = RGB::hex(0x8A8F96);
    b.color(grey);
    b.push();
    b.translate(x, y, SIDEWALK);
    b.frustum(0.03, 0.03, 0, 1.3, 6);
    b.pop();
    b.color(blue);
    b.box(0.38, 0.04, 0.38, x, y, 1.32);
    // the white P on the street side
    b.color(WHITE);
    const double yf = y + 0.025;
    b.box(0.05, 0.01, 0.26, x - 0.07, yf, 1.32);
    b.box(0.15, 0.01, 0.05, x - 0.02, yf, 1.425);
    b.box(0.15, 0.01, 0.05, x - 0.02, yf, 1.315);
    b.box(0.05, 0.01, 0.12, x + 0.06, yf, 1.37);
}

void lamp(ModelBuilder& b, double x, double y) {
    const RGB grey = RGB::hex(0x4A4F57);
    b.color(grey);
    b.push();
    b.translate(x, y, SIDEWALK);
    b.frustum(0.045, 0.03, 0, 1.9, 6);
    b.pop();
    b.box(0.05, 0.5, 0.05, x, y - 0.22, 1.93);
    b.color(RGB::hex(0xFFF3B0));
    b.box(0.14, 0.2, 0.06, x, y - 0.42, 1.89);
}

} // namespace

JJ_MODEL(parkinglot) {
    ground(b);

    shop(b, -8, -4, 2.0, RGB::hex(0xB5523B), RGB::hex(0xE8D8B0), RGB::hex(0xF5B800), WHITE);
    shop(b, -4, 0, 2.4, RGB::hex(0xE8D8B0), RGB::hex(0x8A5A2B), RGB::hex(0x2F8F5B), WHITE);
    shop(b, 0, 4, 1.9, RGB::hex(0x4FA3A5), RGB::hex(0xF4F4F0), RGB::hex(0xD7261E), WHITE);
    shop(b, 4, 8, 2.3, RGB::hex(0xC9763A), RGB::hex(0xE8D8B0), RGB::hex(0x1F5FBF), WHITE);

    // parked cars: two in the lane beside the pole row, two across the street
    skillskit::car(b, -4.6, -1.5, 0, RGB::hex(0xD7261E));
    skillskit::car(b, 4.8, -1.5, 0, RGB::hex(0x2F6FD0));
    skillskit::car(b, -3.0, 1.35, M_PI, RGB::hex(0x2AA198));
    skillskit::car(b, 6.2, 1.35, M_PI, RGB::hex(0xF08A24));

    parkingSign(b, 0.75, -2.6);
    for (double x : {-5.0, 0.0, 5.0})
        lamp(b, x, 2.75);
    for (auto t :
         {std::make_pair(-6.5, 1.0), std::make_pair(-3.2, 0.85), std::make_pair(2.1, 1.05), std::make_pair(6.4, 0.9)})
        skillskit::tree(b, t.first, 3.9, SIDEWALK, t.second);

    // hedge along the back of the grass and at both ends of the north side
    b.color(HEDGE);
    for (int k = 0; k < 8; ++k)
        b.box(2.0, 0.5, 0.6, -7 + 2 * k, 4.75, SIDEWALK + 0.3);
    for (double x : {-7.75, 7.75})
        b.box(0.5, 2.6, 0.6, x, 3.2, SIDEWALK + 0.3);
    // road barriers closing the street and the south sidewalk
    barrier(b, -7.9, -3.6, 1.9);
    barrier(b, 7.9, -3.6, 1.9);
}
