// Small vector and matrix types shared by every module.
// Matrices are column-major (element (c, r) is data[4c + r]) as the shaders expect.
#pragma once

#include <cmath>

#include "jjassert.h"

// Three-component vector in which x/y/z, r/g/b and s/t/u are three names for the same three
// values, so writing v.r changes v.x.
template <typename T> struct Vector3 {
    union {
        struct {
            T x, y, z;
        };
        struct {
            T r, g, b;
        };
        struct {
            T s, t, u;
        };
    };

    Vector3() : x(0), y(0), z(0) {}
    Vector3(T ax, T ay, T az) : x(ax), y(ay), z(az) {}

    T& operator[](int n) {
        JJ_ASSERT(n >= 0 && n <= 2);
        // Indexing from &x relies on the three members lying next to each other: 0 is x and 2 is
        // z.
        return (&x)[n];
    }
    const T& operator[](int n) const {
        JJ_ASSERT(n >= 0 && n <= 2);
        return (&x)[n];
    }

    Vector3 operator+(const Vector3& v) const { return Vector3(x + v.x, y + v.y, z + v.z); }
    Vector3 operator-(const Vector3& v) const { return Vector3(x - v.x, y - v.y, z - v.z); }
    Vector3 operator*(T f) const { return Vector3(x * f, y * f, z * f); }
    Vector3 operator/(T f) const { return Vector3(x / f, y / f, z / f); }
    Vector3 operator-() const { return Vector3(-x, -y, -z); }
    Vector3& operator+=(const Vector3& v) {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    Vector3& operator*=(T f) {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }

    T dotProduct(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    // Right-handed: this x v.
    Vector3 crossProduct(const Vector3& v) const {
        // For example, (1,0,0) x (0,1,0) = (0,0,1).
        return Vector3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
    }
    T lengthSq() const { return x * x + y * y + z * z; }
    T length() const { return std::sqrt(lengthSq()); }
    // In place; callers guarantee a non-zero length.
    void normalize() {
        const T l = length();
        x /= l;
        y /= l;
        z /= l;
    }
    Vector3 normalized() const {
        Vector3 v = *this;
        v.normalize();
        return v;
    }

    // Lets a vector be passed where a pointer to three consecutive T is wanted, such as
    // glUniform3fv.
    operator T*() { return &x; }
    operator const T*() const { return &x; }
};

// f must be exactly T, so for vec3_t write 2.0f * v; 2.0 is a double and fails template deduction.
template <typename T> inline Vector3<T> operator*(T f, const Vector3<T>& v) { return v * f; }

template <typename T> struct Vector4 {
    T x, y, z, w;
    Vector4() : x(0), y(0), z(0), w(0) {}
    Vector4(T ax, T ay, T az, T aw) : x(ax), y(ay), z(az), w(aw) {}
    // w = 1 makes v a point that translation moves, and w = 0 a direction that translation leaves
    // alone.
    Vector4(const Vector3<T>& v, T aw) : x(v.x), y(v.y), z(v.z), w(aw) {}
    operator T*() { return &x; }
    operator const T*() const { return &x; }
};

template <typename T> struct Matrix4 {
    T data[16];

    // A new matrix is the identity, not all zeros.
    Matrix4() { identity(); }

    void identity() {
        for (int i = 0; i < 16; ++i)
            data[i] = (i % 5 == 0) ? T(1) : T(0);
    }

    T& at(int x, int y) {
        JJ_ASSERT(x >= 0 && x < 4);
        JJ_ASSERT(y >= 0 && y < 4);
        // x is the column and y the row, so at(3, 0) is data[12], the x translation.
        return data[4 * x + y];
    }
    const T& at(int x, int y) const {
        JJ_ASSERT(x >= 0 && x < 4);
        JJ_ASSERT(y >= 0 && y < 4);
        return data[4 * x + y];
    }

    void setTranslation(const Vector3<T>& v) {
        // Writes rows 0..2 of column 3 and keeps the rest of the matrix, rotation included.
        data[12] = v.x;
        data[13] = v.y;
        data[14] = v.z;
    }
    Vector3<T> getTranslation() const { return Vector3<T>(data[12], data[13], data[14]); }
    // The first three rows of column c. For a rigid transform, c = 0..2 are the rotated axes and c
    // = 3 is the translation.
    Vector3<T> column(int c) const { return Vector3<T>(data[4 * c], data[4 * c + 1], data[4 * c + 2]); }
    void setColumn(int c, const Vector3<T>& v, T w) {
        data[4 * c] = v.x;
        data[4 * c + 1] = v.y;
        data[4 * c + 2] = v.z;
        data[4 * c + 3] = w;
    }

    // A x B: B applies first.
    Matrix4 operator*(const Matrix4& b) const {
        Matrix4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                T s = 0;
                for (int k = 0; k < 4; ++k)
                    s += data[4 * k + row] * b.data[4 * c + k];
                r.data[4 * c + row] = s;
            }
        return r;
    }

    Vector4<T> operator*(const Vector4<T>& v) const {
        const T in[4] = {v.x, v.y, v.z, v.w};
        T out[4];
        for (int row = 0; row < 4; ++row) {
            out[row] = 0;
            for (int k = 0; k < 4; ++k)
                out[row] += data[4 * k + row] * in[k];
        }
        return Vector4<T>(out[0], out[1], out[2], out[3]);
    }

    Vector3<T> transformPoint(const Vector3<T>& p) const {
        Vector4<T> r = (*this) * Vector4<T>(p, T(1));
        // The result's w is dropped without dividing, so a projection matrix gives undivided clip
        // coordinates here.
        return Vector3<T>(r.x, r.y, r.z);
    }

    T det() const {
        const T* m = data;
        // Cofactors of the column-0 entries m[0..3], the same expressions as inv[0], inv[4],
        // inv[8] and inv[12] in inverse().
        T inv0 = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
                 m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
        T inv4 = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
                 m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
        T inv8 = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
                 m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
        T inv12 = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
                  m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
        // Expansion along column 0; for the identity this gives 1 * 1 + 0 + 0 + 0 = 1.
        return m[0] * inv0 + m[1] * inv4 + m[2] * inv8 + m[3] * inv12;
    }

    // The true inverse: adjugate over determinant.
    Matrix4 inverse() const {
        const T* m = data;
        T inv[16];
        // Each inv[i] is a signed 3 x 3 minor, and together they form the adjugate laid out for
        // column-major storage.
        inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
                 m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
        inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
                 m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
        inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
                 m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
        inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
                  m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
        inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
                 m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
        inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
                 m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
        inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
                 m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
        inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
                  m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
        inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
                 m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
        inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
                 m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
        inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
                  m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
        inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
                  m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
        inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
                 m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
        inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
                 m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
        inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
                  m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
        inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
                  m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
        // The determinant, as in det(). For a singular matrix d is 0 and every element is divided
        // by zero, so callers must pass invertible matrices.
        const T d = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
        Matrix4 r;
        for (int i = 0; i < 16; ++i)
            r.data[i] = inv[i] / d;
        return r;
    }
};

template <typename T> struct Matrix3 {
    T data[9];
    Matrix3() {
        for (int i = 0; i < 9; ++i)
            data[i] = (i % 4 == 0) ? T(1) : T(0);
    }
    // Column-major like Matrix4: x is the column and y the row.
    T& at(int x, int y) { return data[3 * x + y]; }
    const T& at(int x, int y) const { return data[3 * x + y]; }
    Vector3<T> operator*(const Vector3<T>& v) const {
        // Each output row sums that row's entries in columns 0, 1 and 2 (data[r], data[3 + r],
        // data[6 + r]) times v.
        return Vector3<T>(data[0] * v.x + data[3] * v.y + data[6] * v.z, data[1] * v.x + data[4] * v.y + data[7] * v.z,
                          data[2] * v.x + data[5] * v.y + data[8] * v.z);
    }
};

template <typename T> struct Quaternion {
    T w;
    Vector3<T> v;
    // w = 1 with v = 0 is the identity rotation.
    Quaternion() : w(1), v() {}
    Quaternion(T aw, const Vector3<T>& av) : w(aw), v(av) {}
    static Quaternion fromAxisAngle(Vector3<T> axis, T angle) {
        // Normalizes its own copy, so the axis may have any non-zero length; a zero axis divides
        // by zero.
        axis.normalize();
        // Uses half angles: a quarter turn (pi/2) about z gives w = cos(pi/4) ~ 0.707 and v = (0,
        // 0, 0.707).
        return Quaternion(std::cos(angle / 2), axis * std::sin(angle / 2));
    }
    Quaternion operator*(const Quaternion& q) const {
        // Hamilton product; as rotations, a * b applies b first, then a.
        return Quaternion(w * q.w - v.dotProduct(q.v), q.v * w + v * q.w + v.crossProduct(q.v));
    }
};

typedef Vector3<float> vec3_t;
typedef Matrix4<float> mat44_t;
typedef Quaternion<float> quat_t;
