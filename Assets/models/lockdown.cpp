// The hangar of lockdown. A sunken hangar floor (z -0.7) where the truck and a
// parked aeroplane stand, a ramp up to the gate deck (z 0.21) and the gate in
// the front wall at x = 3. The seal door stands in a trough across the gate,
// its foot on the sill (z 0); the pins stand in socket blocks on the sill
// whose floors are at z 0.03, so everything rests where it starts. Each pin is
// held at its foot and by a collar round its middle (clear of the door's bar
// levels and of the space under its head, where the grapple's hooks go), so
// the pinned door holds even when the truck rams it. Pulled, the pins leave
// the door free to be pushed over outwards into the trough, where it lies
// about level with the deck and the apron (z 0.21) and the truck drives over
// it. Outside, the apron runs well past x = 5. Walls are low and the roof is
// an open frame, so the camera sees in.
#include "breakinkit.h"

namespace {

using namespace breakinkit;

const RGB CONC = RGB::hex(0xB4B6B8), CONC2 = RGB::hex(0xA6A9AD), DECKC = RGB::hex(0x9EA3A8),
          YELLOW = RGB::hex(0xF5B800), BLACK = RGB::hex(0x26272A), WHITE = RGB::hex(0xF2F2EC),
          TARMAC = RGB::hex(0x55585E), TARMAC2 = RGB::hex(0x5D6066), GRASS = RGB::hex(0x6DBE45),
          GRASS2 = RGB::hex(0x63B13E), WALL = RGB::hex(0x9FB3C8), WALLCAP = RGB::hex(0x6F8295),
          STEEL = RGB::hex(0x6B7784), STEELDK = RGB::hex(0x4A5561), RED = RGB::hex(0xD23A2C),
          WOOD = RGB::hex(0xC08A4A), WOODDK = RGB::hex(0x8A5A2B), BLUE = RGB::hex(0x3A6EA5),
          GLASS = RGB::hex(0x8FC7E8), ORANGE = RGB::hex(0xF07A1A);

const double FLOOR = -0.7, DECK = 0.21, SILL = 0.0, WALL_TOP = 0.9;
const double RAMP_X0 = -4.5, RAMP_X1 = -0.2, RAMP_W = 1.9;
// The door stands in a trough across the gate, its foot on the trough floor
// (the sill, z 0) while the deck and the apron are as high as the door is
// thick. The opening is a little wider than the door (its bar ends reach
// 0.705) but too narrow to slip past it: the pins alone hold the door. The
// deck's edge stops the door tipping inwards; unpinned, it can be pushed
// over outwards into the trough, where it lies about level with the apron.
const double FRONT_X0 = 2.8, FRONT_X1 = 3.2, SOCKET_OUT = 0.715, GATE_L = 0.95, GATE_R = -0.95, JAMB_W = 0.35;
const double TROUGH_X0 = 2.88, TROUGH_X1 = 3.76;
const double PIN_FOOT = 0.03;
const double HALL_X0 = -9.5, HALL_Y = 5.0, WALL_T = 0.3;

double rampZ(double x) { return FLOOR + (x - RAMP_X0) / (RAMP_X1 - RAMP_X0) * (DECK - FLOOR); }

BaseFn tiles(RGB a, RGB c, double size) {
    return [a, c, size](double x, double y) {
        const long k = (long)std::floor(x / size) + (long)std::floor(y / size);
        return (k & 1) ? a : c;
    };
}

// Stripes across [lo, hi] along one axis, alternating two colours.
void stripes(std::vector<Paint>& p, bool alongY, double lo, double hi, double a0, double a1, int n, RGB c0, RGB c1) {
    for (int k = 0; k < n; ++k) {
        const double s0 = lo + (hi - lo) * k / n, s1 = lo + (hi - lo) * (k + 1) / n;
        const RGB c = (k & 1) ? c1 : c0;
        if (alongY)
            p.push_back(Paint{a0, s0, a1, s1, c});
        else
            p.push_back(Paint{s0, a0, s1, a1, c});
    }
}

void outline(std::vector<Paint>& p, double x0, double y0, double x1, double y1, double w, RGB c) {
    p.push_back(Paint{x0, y0, x1, y0 + w, c});
    p.push_back(Paint{x0, y1 - w, x1, y1, c});
    p.push_back(Paint{x0, y0 + w, x0 + w, y1 - w, c});
    p.push_back(Paint{x1 - w, y0 + w, x1, y1 - w, c});
}

void hangarFloor(ModelBuilder& b) {
    std::vector<Paint> p;
    // guide lanes towards the ramp and the aeroplane's bay
    p.push_back(Paint{-9.2, 1.06, -4.6, 1.14, YELLOW});
    p.push_back(Paint{-9.2, -1.14, -4.6, -1.06, YELLOW});
    outline(p, -9.3, 1.4, -5.0, 4.8, 0.08, YELLOW);
    flatFloor(b, HALL_X0, -HALL_Y, -4.5, HALL_Y, FLOOR, 1.6, p, tiles(CONC, CONC2, 1.6));
    // hazard stripes at the foot of the ramp, and the floor beside it
    std::vector<Paint> h;
    stripes(h, true, -RAMP_W, RAMP_W, -4.5, RAMP_X0, 10, YELLOW, BLACK);
    flatFloor(b, -4.5, -RAMP_W, RAMP_X0, RAMP_W, FLOOR, 1.6, h, tiles(CONC, CONC2, 1.6));
    for (int s = -1; s <= 1; s += 2)
        flatFloor(b, -4.5, s > 0 ? RAMP_W : -HALL_Y, RAMP_X1, s > 0 ? HALL_Y : -RAMP_W, FLOOR, 1.6, {},
                  tiles(CONC, CONC2, 1.6));
}

void rampAndDeck(ModelBuilder& b) {
    // ramp surface with yellow edge lines
    std::vector<Paint> r;
    r.push_back(Paint{RAMP_X0, -1.8, RAMP_X1, -1.72, YELLOW});
    r.push_back(Paint{RAMP_X0, 1.72, RAMP_X1, 1.8, YELLOW});
    floor(b, RAMP_X0, -RAMP_W, RAMP_X1, RAMP_W, 1.3, r, tiles(DECKC, CONC2, 1.3),
          [](double x, double) { return rampZ(x); });
    // kerbs beside the ramp, striped, 0.15 above its surface
    for (int s = -1; s <= 1; s += 2) {
        const double y0 = s > 0 ? RAMP_W : -RAMP_W - 0.15, y1 = y0 + 0.15;
        const int n = 10;
        for (int k = 0; k < n; ++k) {
            const double xa = RAMP_X0 + (RAMP_X1 - RAMP_X0) * k / n, xb = RAMP_X0 + (RAMP_X1 - RAMP_X0) * (k + 1) / n;
            const double za = rampZ(xa) + 0.15, zb = rampZ(xb) + 0.15;
            const V3 c[8] = {V3(xa, y0, FLOOR), V3(xb, y0, FLOOR), V3(xa, y1, FLOOR), V3(xb, y1, FLOOR),
                             V3(xa, y0, za),    V3(xb, y0, zb),    V3(xa, y1, za),    V3(xb, y1, zb)};
            b.color((k & 1) ? BLACK : YELLOW);
            int mask = NX0 | NX1 | NY0 | NY1 | NZ1;
            if (k > 0)
                mask &= ~NX0;
            if (k + 1 < n)
                mask &= ~NX1;
            hexa(b, c, 1.3, mask);
        }
    }
    // deck top: a chevron band along its front edge, the gate box, the bays where the door may be set down
    for (int s = -1; s <= 1; s += 2) {
        std::vector<Paint> band;
        stripes(band, true, s > 0 ? RAMP_W : -HALL_Y, s > 0 ? HALL_Y : -RAMP_W, RAMP_X1, 0.15, 9, YELLOW, BLACK);
        flatFloor(b, RAMP_X1, s > 0 ? RAMP_W : -HALL_Y, 0.15, s > 0 ? HALL_Y : -RAMP_W, DECK, 1.2, band,
                  tiles(DECKC, CONC, 1.2));
    }
    flatFloor(b, RAMP_X1, -RAMP_W, 0.15, RAMP_W, DECK, 1.3, {}, tiles(DECKC, CONC, 1.3));
    std::vector<Paint> d;
    outline(d, 2.0, -1.3, FRONT_X0 + 0.07, 1.3, 0.07, YELLOW);
    outline(d, 0.5, 1.8, 2.4, 4.6, 0.06, WHITE);
    outline(d, 0.5, -4.6, 2.4, -1.8, 0.06, WHITE);
    flatFloor(b, 0.15, -HALL_Y, FRONT_X0, HALL_Y, DECK, 1.4, d, tiles(DECKC, CONC, 1.4));
    // the deck's front face beside the ramp
    b.color(CONC2);
    for (int s = -1; s <= 1; s += 2) {
        const double ya = s > 0 ? RAMP_W : -HALL_Y, yb = s > 0 ? HALL_Y : -RAMP_W;
        patch(b, V3(RAMP_X1, ya, FLOOR), V3(RAMP_X1, ya, DECK), V3(RAMP_X1, yb, DECK), V3(RAMP_X1, yb, FLOOR), 1.2);
    }
    // railing along the deck edge: kick plate, posts and a top rail
    for (int s = -1; s <= 1; s += 2) {
        const double ya = s > 0 ? RAMP_W : -HALL_Y, yb = s > 0 ? HALL_Y : -RAMP_W;
        b.color(YELLOW);
        block(b, RAMP_X1, ya, DECK, RAMP_X1 + 0.1, yb, DECK + 0.12);
        for (int k = 0; k <= 3; ++k) {
            const double y = ya + 0.05 + (yb - ya - 0.1) * k / 3;
            block(b, RAMP_X1 + 0.01, y - 0.04, DECK + 0.12, RAMP_X1 + 0.09, y + 0.04, DECK + 0.55);
        }
        bar(b, V3(RAMP_X1 + 0.05, ya, DECK + 0.55), V3(RAMP_X1 + 0.05, yb, DECK + 0.55), 0.07);
    }
}

// One socket (side s = +1 or -1) for the pin at (3, 0.6 s) on the sill: a
// hole 0.12 square whose floor holds the pin's foot where it starts (0.03),
// walls up to 0.09 (clear of the door's lower bar at 0.1), the side towards
// the middle chamfered down to the sill. Nothing stands under the door's
// lower bars beyond x 3.08, so it can tip outwards.
void socketBlock(ModelBuilder& b, int s) {
    auto Y = [s](double yy) { return s * yy; };
    auto lo = [&](double a, double c) { return std::min(Y(a), Y(c)); };
    auto hi = [&](double a, double c) { return std::max(Y(a), Y(c)); };
    const double top = SILL + 0.09, x0 = TROUGH_X0, x1 = 3.08;
    {
        const double ya = lo(0.45, 0.52), yb = hi(0.45, 0.52);
        const double za = s > 0 ? SILL : top, zb = s > 0 ? top : SILL;
        const V3 c[8] = {V3(x0, ya, SILL), V3(x1, ya, SILL), V3(x0, yb, SILL), V3(x1, yb, SILL),
                         V3(x0, ya, za),   V3(x1, ya, za),   V3(x0, yb, zb),   V3(x1, yb, zb)};
        b.color(YELLOW);
        hexa(b, c, 1.0, NOBOTTOM);
    }
    b.color(STEEL);
    block(b, x0, lo(0.52, 0.54), SILL, x1, hi(0.52, 0.54), top);
    block(b, x0, lo(0.54, SOCKET_OUT), SILL, 2.94, hi(0.54, SOCKET_OUT), top);
    block(b, 3.06, lo(0.54, SOCKET_OUT), SILL, x1, hi(0.54, SOCKET_OUT), top);
    block(b, 2.94, lo(0.66, SOCKET_OUT), SILL, 3.06, hi(0.66, SOCKET_OUT), top);
    b.color(STEELDK);
    block(b, 2.94, lo(0.54, 0.66), SILL, 3.06, hi(0.54, 0.66), SILL + PIN_FOOT, NZ1);
    // a collar from the jamb round the pin's middle, between the door's bar
    // levels: held at foot and middle, the pin cannot be levered over, so
    // the door holds against the truck until the pins are pulled
    const double c0 = 0.3, c1 = 0.55;
    b.color(YELLOW);
    block(b, 2.90, lo(0.52, GATE_L), c0, 2.94, hi(0.52, GATE_L), c1, ALL);
    block(b, 3.06, lo(0.52, GATE_L), c0, 3.10, hi(0.52, GATE_L), c1, ALL);
    block(b, 2.94, lo(0.52, 0.54), c0, 3.06, hi(0.52, 0.54), c1, ALL);
    block(b, 2.94, lo(0.66, GATE_L), c0, 3.06, hi(0.66, GATE_L), c1, ALL);
}

void gate(ModelBuilder& b) {
    // the trough: sill striped yellow and black, walls down from the deck and the apron
    std::vector<Paint> p;
    stripes(p, true, GATE_R, GATE_L, TROUGH_X0, TROUGH_X1, 10, YELLOW, BLACK);
    flatFloor(b, TROUGH_X0, GATE_R, TROUGH_X1, GATE_L, SILL, 1.0, p, [](double, double) { return BLACK; });
    b.color(CONC2);
    patch(b, V3(TROUGH_X0, GATE_R, SILL), V3(TROUGH_X0, GATE_L, SILL), V3(TROUGH_X0, GATE_L, DECK),
          V3(TROUGH_X0, GATE_R, DECK), 1.0);
    patch(b, V3(TROUGH_X1, GATE_R, SILL), V3(TROUGH_X1, GATE_R, DECK), V3(TROUGH_X1, GATE_L, DECK),
          V3(TROUGH_X1, GATE_L, SILL), 1.0);
    patch(b, V3(3.25, GATE_L, SILL), V3(TROUGH_X1, GATE_L, SILL), V3(TROUGH_X1, GATE_L, DECK), V3(3.25, GATE_L, DECK),
          1.0);
    patch(b, V3(3.25, GATE_R, SILL), V3(3.25, GATE_R, DECK), V3(TROUGH_X1, GATE_R, DECK), V3(TROUGH_X1, GATE_R, SILL),
          1.0);
    // the deck reaches into the opening up to the trough
    flatFloor(b, FRONT_X0, GATE_R, TROUGH_X0, GATE_L, DECK, 1.0, {}, [](double, double) { return YELLOW; });
    socketBlock(b, 1);
    socketBlock(b, -1);
    // a lip in front of the door's foot: the foot cannot slide out, so the door
    // cannot swing about one pin; it can still be tipped over the lip
    b.color(STEEL);
    block(b, 3.04, -0.44, SILL, 3.08, 0.44, SILL + 0.03);
    // jambs (down to the sill) and the striped lintel above the opening, high enough for the truck
    for (int s = -1; s <= 1; s += 2) {
        const double ya = s > 0 ? GATE_L : GATE_R - JAMB_W, yb = s > 0 ? GATE_L + JAMB_W : GATE_R;
        b.color(YELLOW);
        block(b, 2.75, ya, SILL, 3.25, yb, DECK + 0.3, NX0 | NX1 | NY0 | NY1);
        b.color(STEEL);
        block(b, 2.75, ya, DECK + 0.3, 3.25, yb, 2.1, NX0 | NX1 | NY0 | NY1);
    }
    const int n = 8;
    const double l0 = GATE_R - JAMB_W, l1 = GATE_L + JAMB_W;
    for (int k = 0; k < n; ++k) {
        const double y0 = l0 + (l1 - l0) * k / n, y1 = l0 + (l1 - l0) * (k + 1) / n;
        b.color((k & 1) ? BLACK : YELLOW);
        int mask = NX0 | NX1 | NZ0 | NZ1;
        if (k == 0)
            mask |= NY0;
        if (k == n - 1)
            mask |= NY1;
        block(b, 2.75, y0, 2.1, 3.25, y1, 2.5, mask);
    }
    // a green exit sign on the lintel, facing into the hangar
    b.color(RGB::hex(0x2E9E4F));
    block(b, 2.7, -0.45, 2.18, 2.75, 0.45, 2.42, ALL);
    b.color(WHITE);
    block(b, 2.695, -0.3, 2.26, 2.7, 0.3, 2.34, NX0);
}

void walls(ModelBuilder& b) {
    const double xb = HALL_X0 - WALL_T, yo = HALL_Y + WALL_T;
    b.color(WALL);
    block(b, xb, -HALL_Y, FLOOR, HALL_X0, HALL_Y, WALL_TOP, NOBOTTOM, 1.6);
    block(b, xb, HALL_Y, FLOOR, FRONT_X1, yo, WALL_TOP, NOBOTTOM, 1.6);
    block(b, xb, -yo, FLOOR, FRONT_X1, -HALL_Y, WALL_TOP, NOBOTTOM, 1.6);
    block(b, FRONT_X0, GATE_L + JAMB_W, DECK, FRONT_X1, HALL_Y, WALL_TOP, NOBOTTOM, 1.6);
    block(b, FRONT_X0, -HALL_Y, DECK, FRONT_X1, GATE_R - JAMB_W, WALL_TOP, NOBOTTOM, 1.6);
    // caps
    b.color(WALLCAP);
    block(b, xb - 0.03, -yo, WALL_TOP, HALL_X0 + 0.03, yo, WALL_TOP + 0.08, NOBOTTOM | NZ0, 1.6);
    block(b, HALL_X0 + 0.03, HALL_Y - 0.03, WALL_TOP, FRONT_X1 + 0.03, yo + 0.03, WALL_TOP + 0.08, ALL, 1.6);
    block(b, HALL_X0 + 0.03, -yo - 0.03, WALL_TOP, FRONT_X1 + 0.03, -HALL_Y + 0.03, WALL_TOP + 0.08, ALL, 1.6);
    block(b, FRONT_X0 - 0.03, GATE_L + JAMB_W, WALL_TOP, FRONT_X1 + 0.03, HALL_Y - 0.03, WALL_TOP + 0.08, ALL, 1.6);
    block(b, FRONT_X0 - 0.03, -HALL_Y + 0.03, WALL_TOP, FRONT_X1 + 0.03, GATE_R - JAMB_W, WALL_TOP + 0.08, ALL, 1.6);
}

// Steel columns on the walls and an open roof frame: eaves, trusses, ridge.
void frame(ModelBuilder& b) {
    const double top = 3.4, ridge = 4.5, yc = HALL_Y + WALL_T / 2, xcol[6] = {-9.65, -7.1, -4.6, -2.1, 0.4, 3.0};
    // columns stand above the walls, out of reach: no need to cut their faces
    const int M = NOBOTTOM;
    const double big = 50;
    b.color(STEEL);
    for (double x : xcol)
        for (int s = -1; s <= 1; s += 2)
            block(b, x - 0.12, s * yc - 0.12, WALL_TOP + 0.08, x + 0.12, s * yc + 0.12, top, M, big);
    for (double y : {-2.5, 2.5})
        block(b, HALL_X0 - 0.27, y - 0.12, WALL_TOP + 0.08, HALL_X0 - 0.03, y + 0.12, top, M, big);
    for (double y : {-2.9, 2.9})
        block(b, 2.88, y - 0.12, WALL_TOP + 0.08, 3.12, y + 0.12, top, M, big);
    for (double y : {GATE_L + JAMB_W / 2, GATE_R - JAMB_W / 2})
        block(b, 2.88, y - 0.12, 2.5, 3.12, y + 0.12, top, M, big);
    b.color(STEELDK);
    for (int s = -1; s <= 1; s += 2)
        bar(b, V3(HALL_X0 - 0.3, s * yc, top + 0.12), V3(FRONT_X1, s * yc, top + 0.12), 0.24);
    for (double x : xcol) {
        bar(b, V3(x, -yc, top + 0.12), V3(x, yc, top + 0.12), 0.16);
        bar(b, V3(x, -yc, top + 0.24), V3(x, 0, ridge), 0.16);
        bar(b, V3(x, 0, ridge), V3(x, yc, top + 0.24), 0.16);
    }
    b.color(STEEL);
    bar(b, V3(HALL_X0 - 0.3, 0, ridge + 0.1), V3(FRONT_X1, 0, ridge + 0.1), 0.2);
    for (int s = -1; s <= 1; s += 2)
        bar(b, V3(HALL_X0 - 0.3, s * 2.6, top + 0.24 + (ridge - top - 0.24) * (1 - 2.6 / yc) + 0.1),
            V3(FRONT_X1, s * 2.6, top + 0.24 + (ridge - top - 0.24) * (1 - 2.6 / yc) + 0.1), 0.14);
}

// A small red and white high-wing aeroplane parked nose out.
void aeroplane(ModelBuilder& b) {
    const double cy = 3.1, F = FLOOR;
    auto box = [&](RGB c, double x0, double y0, double z0, double x1, double y1, double z1, int mask = ALL) {
        b.color(c);
        block(b, x0, cy + y0, F + z0, x1, cy + y1, F + z1, mask, 1.2);
    };
    // fuselage: red belly, window band, white top; tapering tail cone
    box(RED, -7.6, -0.32, 0.4, -5.8, 0.32, 0.72, ALL & ~NX0);
    box(GLASS, -7.4, -0.32, 0.72, -6.6, 0.32, 0.92, NY0 | NY1);
    box(WHITE, -7.6, -0.32, 0.72, -7.4, 0.32, 0.92, NY0 | NY1);
    box(WHITE, -6.6, -0.32, 0.72, -5.8, 0.32, 0.92, NY0 | NY1 | NX1);
    box(WHITE, -7.6, -0.32, 0.92, -5.8, 0.32, 1.0, ALL & ~NX0 & ~NZ0);
    {
        const V3 c[8] = {V3(-9.0, cy - 0.08, F + 0.78), V3(-7.6, cy - 0.32, F + 0.4), V3(-9.0, cy + 0.08, F + 0.78),
                         V3(-7.6, cy + 0.32, F + 0.4),  V3(-9.0, cy - 0.08, F + 0.96), V3(-7.6, cy - 0.32, F + 1.0),
                         V3(-9.0, cy + 0.08, F + 0.96), V3(-7.6, cy + 0.32, F + 1.0)};
        b.color(WHITE);
        hexa(b, c, 1.2, ALL & ~NX1);
    }
    // engine cowling and spinner, two-bladed propeller
    box(WHITE, -5.8, -0.28, 0.44, -5.55, 0.28, 0.96, ALL & ~NX0);
    b.push();
    b.translate(-5.55, cy, F + 0.7);
    b.rotateY(M_PI / 2);
    b.color(RED);
    b.frustum(0.12, 0.0, 0.0, 0.18, 8, false);
    b.pop();
    b.color(BLACK);
    bar(b, V3(-5.5, cy - 0.05, F + 0.7 - 0.55), V3(-5.5, cy + 0.05, F + 0.7 + 0.55), 0.04, 0.1);
    // high wing and struts
    box(RED, -7.35, -1.9, 1.0, -6.65, -1.6, 1.06, ALL & ~NY1);
    box(YELLOW, -7.35, -1.6, 1.0, -6.65, 1.6, 1.06, NX0 | NX1 | NZ0 | NZ1);
    box(RED, -7.35, 1.6, 1.0, -6.65, 1.9, 1.06, ALL & ~NY0);
    b.color(STEELDK);
    for (int s = -1; s <= 1; s += 2)
        bar(b, V3(-7.0, cy + s * 0.3, F + 0.45), V3(-7.0, cy + s * 1.1, F + 1.0), 0.04);
    // tail fin and stabiliser
    {
        const V3 c[8] = {V3(-9.0, cy - 0.03, F + 0.96), V3(-8.4, cy - 0.03, F + 0.96), V3(-9.0, cy + 0.03, F + 0.96),
                         V3(-8.4, cy + 0.03, F + 0.96), V3(-9.05, cy - 0.03, F + 1.5), V3(-8.8, cy - 0.03, F + 1.5),
                         V3(-9.05, cy + 0.03, F + 1.5), V3(-8.8, cy + 0.03, F + 1.5)};
        b.color(RED);
        hexa(b, c, 1.2, ALL);
    }
    box(YELLOW, -9.0, -0.75, 0.86, -8.55, 0.75, 0.9);
    // landing gear
    b.color(STEELDK);
    for (int s = -1; s <= 1; s += 2)
        bar(b, V3(-6.6, cy + s * 0.2, F + 0.42), V3(-6.6, cy + s * 0.55, F + 0.18), 0.04);
    b.color(BLACK);
    for (int s = -1; s <= 1; s += 2) {
        b.push();
        b.translate(-6.6, cy + s * 0.58, F + 0.18);
        b.rotateX(M_PI / 2);
        b.cylinder(0.18, 0.08, 10);
        b.pop();
    }
    b.push();
    b.translate(-8.85, cy, F + 0.07);
    b.rotateX(M_PI / 2);
    b.cylinder(0.07, 0.04, 6);
    b.pop();
}

void crate(ModelBuilder& b, double x, double y, double z, double s) {
    b.color(WOODDK);
    block(b, x - s / 2, y - s / 2, z, x + s / 2, y + s / 2, z + 0.08, NOBOTTOM & ~NZ1);
    b.color(WOOD);
    block(b, x - s / 2, y - s / 2, z + 0.08, x + s / 2, y + s / 2, z + s - 0.08, NX0 | NX1 | NY0 | NY1);
    b.color(WOODDK);
    block(b, x - s / 2, y - s / 2, z + s - 0.08, x + s / 2, y + s / 2, z + s, NOBOTTOM);
}

void clutter(ModelBuilder& b) {
    // crate stacks at the back and below the deck
    crate(b, -9.1, -4.6, FLOOR, 0.6);
    crate(b, -8.45, -4.6, FLOOR, 0.6);
    crate(b, -9.1, -3.95, FLOOR, 0.6);
    crate(b, -8.8, -4.5, FLOOR + 0.6, 0.6);
    crate(b, -0.6, -4.55, FLOOR, 0.7);
    crate(b, -1.35, -4.6, FLOOR, 0.5);
    crate(b, -0.6, -4.55, FLOOR + 0.7, 0.5);
    crate(b, -0.6, 4.5, FLOOR, 0.6);
    // oil drums
    const double drums[4][3] = {{-3.3, -4.6, 0}, {-2.8, -4.65, 1}, {-3.05, -4.15, 0}, {-2.3, 4.6, 1}};
    for (auto& d : drums) {
        b.color(d[2] > 0 ? RED : BLUE);
        post(b, d[0], d[1], FLOOR, FLOOR + 0.6, 0.22, 0.22, 8);
        b.color(STEELDK);
        post(b, d[0], d[1], FLOOR + 0.28, FLOOR + 0.32, 0.235, 0.235, 8);
    }
    // a red tool cabinet and a workbench against the back wall
    b.color(RED);
    block(b, -9.5, -2.0, FLOOR, -9.0, -0.9, FLOOR + 1.0);
    b.color(WOOD);
    block(b, -9.5, -0.6, FLOOR + 0.75, -8.8, 0.9, FLOOR + 0.82, ALL);
    b.color(STEELDK);
    for (double y : {-0.55, 0.85})
        for (double x : {-9.45, -8.85})
            block(b, x - 0.03, y - 0.03, FLOOR, x + 0.03, y + 0.03, FLOOR + 0.75, NX0 | NX1 | NY0 | NY1);
}

void outside(ModelBuilder& b) {
    // apron with a taxi line, the hold bars and parking marks
    std::vector<Paint> p;
    p.push_back(Paint{FRONT_X1, -0.05, 14, 0.05, YELLOW});
    p.push_back(Paint{5.0, -3.0, 5.08, -0.05, YELLOW});
    p.push_back(Paint{5.0, 0.05, 5.08, 3.0, YELLOW});
    p.push_back(Paint{5.18, -3.0, 5.26, -0.05, YELLOW});
    p.push_back(Paint{5.18, 0.05, 5.26, 3.0, YELLOW});
    p.push_back(Paint{FRONT_X1, 7.75, 14, 7.85, WHITE});
    p.push_back(Paint{FRONT_X1, -7.85, 14, -7.75, WHITE});
    flatFloor(b, TROUGH_X1, -8, 14, 8, DECK, 2.2, p, tiles(TARMAC, TARMAC2, 2.2));
    flatFloor(b, FRONT_X1, GATE_L, TROUGH_X1, 8, DECK, 2.2, {}, tiles(TARMAC, TARMAC2, 2.2));
    flatFloor(b, FRONT_X1, -8, TROUGH_X1, GATE_R, DECK, 2.2, {}, tiles(TARMAC, TARMAC2, 2.2));
    // grass round it, with a runway strip beyond the fence
    std::vector<Paint> rw;
    rw.push_back(Paint{16, -16, 20, 16, TARMAC});
    for (int k = 0; k < 8; ++k)
        rw.push_back(Paint{17.9, -15.0 + 4 * k, 18.1, -13.0 + 4 * k, WHITE});
    flatFloor(b, 14, -16, 22, 16, DECK, 4.0, rw, tiles(GRASS, GRASS2, 4.0));
    const std::vector<Paint> none;
    flatFloor(b, FRONT_X1, 8, 14, 16, DECK, 4.0, none, tiles(GRASS, GRASS2, 4.0));
    flatFloor(b, FRONT_X1, -16, 14, -8, DECK, 4.0, none, tiles(GRASS, GRASS2, 4.0));
    const double xb = HALL_X0 - WALL_T, yo = HALL_Y + WALL_T;
    flatFloor(b, -13, yo, FRONT_X1, 16, DECK, 4.0, none, tiles(GRASS, GRASS2, 4.0));
    flatFloor(b, -13, -16, FRONT_X1, -yo, DECK, 4.0, none, tiles(GRASS, GRASS2, 4.0));
    flatFloor(b, -13, -yo, xb, yo, DECK, 4.0, none, tiles(GRASS, GRASS2, 4.0));
    // fence round the apron
    b.color(STEEL);
    for (int k = 0; k <= 8; ++k) {
        const double y = -8 + 2 * k;
        block(b, 13.97, y - 0.03, DECK, 14.03, y + 0.03, DECK + 1.1);
    }
    for (int k = 0; k < 5; ++k)
        for (int s = -1; s <= 1; s += 2) {
            const double x = 4.0 + 2 * k;
            block(b, x - 0.03, s * 8 - 0.03, DECK, x + 0.03, s * 8 + 0.03, DECK + 1.1);
        }
    b.color(STEELDK);
    for (double z : {DECK + 0.5, DECK + 1.05}) {
        bar(b, V3(14, -8, z), V3(14, 8, z), 0.04);
        for (int s = -1; s <= 1; s += 2)
            bar(b, V3(FRONT_X1, s * 8, z), V3(14, s * 8, z), 0.04);
    }
    // windsock
    b.color(STEEL);
    post(b, 11.0, -6.0, DECK, DECK + 3.0, 0.05, 0.04, 6);
    for (int k = 0; k < 3; ++k) {
        b.push();
        b.translate(11.0, -6.0 + 0.05, DECK + 2.9);
        b.rotateX(-M_PI / 2 + 0.25);
        b.color((k & 1) ? WHITE : ORANGE);
        b.frustum(0.18 - 0.03 * k, 0.15 - 0.03 * k, 0.3 * k, 0.3 * (k + 1), 8, false);
        b.pop();
    }
    // control hut: white walls, a glass band, a flat roof
    b.color(WHITE);
    block(b, 10.6, 4.8, DECK, 12.6, 6.6, DECK + 1.4, NOBOTTOM & ~NZ1);
    b.color(GLASS);
    block(b, 10.6, 4.8, DECK + 1.4, 12.6, 6.6, DECK + 2.0, NX0 | NX1 | NY0 | NY1);
    b.color(RED);
    block(b, 10.45, 4.65, DECK + 2.0, 12.75, 6.75, DECK + 2.2, ALL);
    b.color(BLUE);
    block(b, 10.59, 5.4, DECK, 10.6, 6.0, DECK + 1.1, NX0);
}

} // namespace

JJ_MODEL(lockdown) {
    hangarFloor(b);
    rampAndDeck(b);
    gate(b);
    walls(b);
    frame(b);
    aeroplane(b);
    clutter(b);
    outside(b);
}
