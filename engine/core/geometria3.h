#pragma once
// Points and directions of the polygon classes: three 32-bit floats. Products and lengths are
// carried in 64 bits, as the areas and distances built from them are.

#include <cmath>

struct Space3 {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    constexpr Space3() = default;
    constexpr Space3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
};

// A position.
struct Point3 : Space3 {
    using Space3::Space3;
};

// A direction or a displacement.
struct Vector3 : Space3 {
    using Space3::Space3;
};

inline Point3 operator+(const Point3& p, const Vector3& v) {
    return Point3(p.x + v.x, p.y + v.y, p.z + v.z);
}

inline Vector3 operator-(const Point3& a, const Point3& b) {
    return Vector3(a.x - b.x, a.y - b.y, a.z - b.z);
}

inline double Escalar(const Space3& a, const Space3& b) {
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
           static_cast<double>(a.z) * b.z;
}

inline double Modulo(const Space3& a) {
    return std::sqrt(Escalar(a, a));
}

// a × b, computed in 64 bits and stored as floats.
inline Vector3 Vectorial(const Space3& a, const Space3& b) {
    const double ax = a.x, ay = a.y, az = a.z;
    const double bx = b.x, by = b.y, bz = b.z;
    return Vector3(static_cast<float>(ay * bz - az * by), static_cast<float>(az * bx - ax * bz),
                   static_cast<float>(ax * by - ay * bx));
}

// 64-bit working vector for sums of products.
struct Vec3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline Vec3d Diferencia(const Space3& a, const Space3& b) {
    return {static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y,
            static_cast<double>(a.z) - b.z};
}
inline Vec3d Cruz(const Vec3d& a, const Vec3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Punto(const Vec3d& a, const Vec3d& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline double Punto(const Vec3d& a, const Space3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline double Norma(const Vec3d& a) {
    return std::sqrt(Punto(a, a));
}

// Two nodes are the same when every coordinate differs by less than 1e-10.
inline bool PuntosIguales(const Point3& a, const Point3& b) {
    constexpr double kIgualdad = 1e-10;
    return std::fabs(static_cast<double>(a.x) - b.x) < kIgualdad &&
           std::fabs(static_cast<double>(a.y) - b.y) < kIgualdad &&
           std::fabs(static_cast<double>(a.z) - b.z) < kIgualdad;
}
