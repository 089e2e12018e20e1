// The basket's net, drawn only: a collidable net would catch the ball above
// the goal zone, so the ball falls freely through the ring.
#include "modelbuilder.h"

JJ_MODEL(courtscenery) {
    const double cx = 2.35, zTop = 1.39, zBot = 1.1, rTop = 0.175, rBot = 0.12;
    const int n = 12;
    b.color(RGB::hex(0xF7F5EE));
    auto strand = [&](double a0, double r0, double z0, double a1, double r1, double z1) {
        const V3 p(cx + r0 * std::cos(a0), r0 * std::sin(a0), z0), q(cx + r1 * std::cos(a1), r1 * std::sin(a1), z1);
        const V3 d = q - p;
        const double len = d.length();
        b.push();
        b.translate((p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2);
        // turn local Z onto the strand's direction
        const V3 z(0, 0, 1), dn = d * (1.0 / len), axis = z.cross(dn);
        const double s = axis.length();
        if (s > 1e-9)
            b.rotate(axis.x, axis.y, axis.z, std::atan2(s, z.dot(dn)));
        b.box(0.008, 0.008, len);
        b.pop();
    };
    const double step = 2 * M_PI / n;
    for (int i = 0; i < n; ++i) {
        const double a = step * i;
        strand(a, rTop, zTop, a + step / 2, rBot, zBot);
        strand(a, rTop, zTop, a - step / 2, rBot, zBot);
        strand(a + step / 2, rBot, zBot, a + step, rBot, zBot);
    }
}
