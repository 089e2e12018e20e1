// A football: a truncated icosahedron, black pentagons and white hexagons.
#include "modelbuilder.h"
#include "propkit.h"

// Builds a truncated icosahedron of radius R by cutting the corners off a regular icosahedron, so
// each vertex becomes a black pentagon and each triangular face a white hexagon. Corner points lie
// a third of the way along edges and are scaled onto the sphere; face orders each point set around
// its centroid and fans it into triangles using the centroid's direction as normal.
JJ_MODEL(soccerball) {
    const double phi = (1 + std::sqrt(5.0)) / 2, R = 0.1145;
    std::vector<V3> ico;
    for (int s1 = -1; s1 <= 1; s1 += 2)
        for (int s2 = -1; s2 <= 1; s2 += 2) {
            // Four sign pairs times three cyclic placements give twelve vertices like (0, ±1,
            // ±phi); neighbours lie exactly 2 apart, which adjacent tests.
            ico.push_back(V3(0, s1, s2 * phi));
            ico.push_back(V3(s1, s2 * phi, 0));
            ico.push_back(V3(s2 * phi, 0, s1));
        }
    const int n = (int)ico.size();
    auto adjacent = [&](int i, int j) { return i != j && std::fabs((ico[i] - ico[j]).length() - 2) < 1e-6; };
    auto onSphere = [&](const V3& p) { return p.normalized() * R; };
    auto face = [&](std::vector<V3> pts) {
        V3 c;
        for (const V3& p : pts)
            c = c + p;
        c = c * (1.0 / pts.size());
        // order the points around the face centre
        const V3 nrm = c.normalized(), e1 = (pts[0] - c).normalized(), e2 = nrm.cross(e1);
        // Sorting by angle in the e1, e2 frame orders points counter-clockwise seen from outside,
        // so the fan from pts[0] covers the convex face.
        std::sort(pts.begin(), pts.end(), [&](const V3& a, const V3& b) {
            return std::atan2((a - c).dot(e2), (a - c).dot(e1)) < std::atan2((b - c).dot(e2), (b - c).dot(e1));
        });
        for (size_t k = 1; k + 1 < pts.size(); ++k)
            propkit::triN(b, pts[0], pts[k], pts[k + 1], nrm);
    };
    // a pentagon at every vertex of the icosahedron
    b.color(0x1E1E1E);
    for (int i = 0; i < n; ++i) {
        std::vector<V3> pts;
        for (int j = 0; j < n; ++j)
            if (adjacent(i, j))
                pts.push_back(onSphere(ico[i] + (ico[j] - ico[i]) * (1.0 / 3)));
        face(pts);
    }
    // a hexagon at every face
    b.color(0xF4F4F0);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k) {
                // Three mutually adjacent vertices make one icosahedron face; i < j < k visits
                // each face once.
                if (!adjacent(i, j) || !adjacent(j, k) || !adjacent(i, k))
                    continue;
                const int v[3] = {i, j, k};
                std::vector<V3> pts;
                for (int e = 0; e < 3; ++e) {
                    const V3 &a = ico[v[e]], &c = ico[v[(e + 1) % 3]];
                    pts.push_back(onSphere(a + (c - a) * (1.0 / 3)));
                    pts.push_back(onSphere(a + (c - a) * (2.0 / 3)));
                }
                face(pts);
            }
}
