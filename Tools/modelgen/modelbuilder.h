// A small builder for the game's low-poly models. Every shape is emitted as
// flat-shaded triangles, counter-clockwise seen from outside, in the current
// colour and transform. Units are metres, Z up, X forward.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

struct V3 {
    double x = 0, y = 0, z = 0;
    V3() {}
    V3(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    V3 operator+(const V3& o) const { return V3(x + o.x, y + o.y, z + o.z); }
    V3 operator-(const V3& o) const { return V3(x - o.x, y - o.y, z - o.z); }
    V3 operator*(double f) const { return V3(x * f, y * f, z * f); }
    double dot(const V3& o) const { return x * o.x + y * o.y + z * o.z; }
    V3 cross(const V3& o) const { return V3(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x); }
    double length() const;
    V3 normalized() const;
};

struct V2 {
    double x = 0, y = 0;
    V2() {}
    V2(double ax, double ay) : x(ax), y(ay) {}
};

struct RGB {
    double r = 1, g = 1, b = 1;
    RGB() {}
    RGB(double ar, double ag, double ab) : r(ar), g(ag), b(ab) {}
    static RGB hex(unsigned int c) {
        return RGB(((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
    }
};

struct Tri {
    V3 p[3];
    RGB c;
};

class ModelBuilder {
  public:
    ModelBuilder();

    // Current colour for the following faces.
    void color(double r, double g, double b) { col = RGB(r, g, b); }
    void color(const RGB& c) { col = c; }
    void color(unsigned int hex) { col = RGB::hex(hex); }

    // Transform stack: translate/rotate/scale apply to everything emitted after them
    // (the last call applies first to the shape's own coordinates).
    void push();
    void pop();
    void translate(double x, double y, double z);
    void rotate(double ax, double ay, double az, double angle); // axis (need not be unit), radians
    void rotateX(double a) { rotate(1, 0, 0, a); }
    void rotateY(double a) { rotate(0, 1, 0, a); }
    void rotateZ(double a) { rotate(0, 0, 1, a); }
    void scale(double sx, double sy, double sz);

    // Raw faces, counter-clockwise seen from the front.
    void tri(V3 a, V3 b, V3 c);
    void quad(V3 a, V3 b, V3 c, V3 d); // a b c d counter-clockwise

    // Box of full edge lengths sx, sy, sz centred at (cx, cy, cz).
    void box(double sx, double sy, double sz, double cx = 0, double cy = 0, double cz = 0);
    // Box without its bottom face (for things standing on the ground) and other masks:
    // faces bit 0 -x, 1 +x, 2 -y, 3 +y, 4 -z, 5 +z.
    void boxFaces(double sx, double sy, double sz, double cx, double cy, double cz, int faceMask);
    // Cylinder along local Z from z = -length/2 to +length/2.
    void cylinder(double radius, double length, int segments, bool caps = true);
    // Frustum along Z from z0 (radius r0) to z1 (radius r1).
    void frustum(double r0, double r1, double z0, double z1, int segments, bool caps = true);
    void sphere(double radius, int segments, int rings);
    // Capsule along local Z: cylinder length plus two hemispheres.
    void capsule(double radius, double length, int segments, int rings);
    // Prism of a convex or simple (non-self-intersecting, counter-clockwise in XY)
    // outline extruded along Z from z0 to z1.
    void extrude(const std::vector<V2>& outline, double z0, double z1, bool caps = true);
    // Wedge: right triangle prism, x 0..sx, z 0..sz (ramp rising along +x), y -sy/2..sy/2.
    void wedge(double sx, double sy, double sz);
    // Surface of revolution about Z of profile points (r, z), from bottom to top.
    void lathe(const std::vector<V2>& profile, int segments);
    // Height field over [x0,x1] x [y0,y1] with nx x ny cells; colour per cell
    // chosen by colourAt(centre x, y, height). Skirt down to zBottom when skirt is set.
    void heightfield(double x0, double y0, double x1, double y1, int nx, int ny,
                     const std::function<double(double, double)>& height,
                     const std::function<RGB(double, double, double)>& colourAt = nullptr, bool skirt = false,
                     double zBottom = -1);

    const std::vector<Tri>& triangles() const { return tris; }

  private:
    struct M {
        double m[12]; // 3x4 row-major affine
    };
    V3 xf(const V3& p) const;
    void mulTop(const M& r);
    std::vector<M> stack;
    std::vector<Tri> tris;
    RGB col;
};

typedef void (*ModelBuildFn)(ModelBuilder& b);

struct ModelRegistration {
    ModelRegistration(const char* name, ModelBuildFn fn);
};

std::vector<std::pair<std::string, ModelBuildFn>>& modelRegistry();

// One model per source file; the file stem is the model's name.
#define JJ_MODEL(name)                                                                                                 \
    static void jj_build_##name(ModelBuilder& b);                                                                      \
    static ModelRegistration jj_reg_##name(#name, jj_build_##name);                                                    \
    static void jj_build_##name(ModelBuilder& b)
