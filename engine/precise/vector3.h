// Three-component vectors for the precise theory's positions (AU) and
// velocities (AU per day).
#pragma once

#include <array>
#include <cmath>

namespace orr::precise {

using Vec3 = std::array<double, 3>;

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec3 operator*(double s, const Vec3& a) { return {s * a[0], s * a[1], s * a[2]}; }
inline double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline double length(const Vec3& a) { return std::sqrt(dot(a, a)); }
inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// The angle (radians) between two vectors, exact for small and large angles.
inline double angleBetween(const Vec3& a, const Vec3& b) { return std::atan2(length(cross(a, b)), dot(a, b)); }

// A rotation matrix applied to a vector.
using Matrix3 = std::array<Vec3, 3>;
inline Vec3 operator*(const Matrix3& m, const Vec3& v) { return {dot(m[0], v), dot(m[1], v), dot(m[2], v)}; }

// Ecliptic of J2000 to the mean equator of J2000: a turn about x by the
// obliquity 84381.448" (the frame of the published elements and series).
Vec3 eclipticJ2000ToEquatorial(const Vec3& ecliptic);

// Spherical longitude and latitude (radians) and radius to a vector.
Vec3 fromSpherical(double longitude, double latitude, double radius);

}  // namespace orr::precise
