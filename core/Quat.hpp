#pragma once

#include "core/Vec3.hpp"

namespace core {

// A rotation quaternion (x, y, z the vector part, w the scalar part). Angles in the
// interface are in degrees. A positive angle about an axis turns clockwise when seen
// looking along the axis, so a turn of +90 about up takes forward to right.
struct Quat {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quat identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // The opposite rotation (for a unit quaternion, its conjugate).
  Quat inverse() const;
  // The unit quaternion of the same rotation; a zero or invalid quaternion gives identity.
  Quat normalized() const;

  static constexpr float dot(const Quat& a, const Quat& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The smallest angle in degrees (0..180) turning a into b.
  static float angle(const Quat& a, const Quat& b);
  // A turn of `degrees` about `axis`; a zero axis gives identity.
  static Quat angleAxis(float degrees, const Vec3& axis);
  // The rotation that takes forward onto `forward` and up as close to `upwards` as possible.
  // A zero forward gives identity; a forward parallel to upwards keeps the shortest turn.
  static Quat lookRotation(const Vec3& forward, const Vec3& upwards = Vec3::up());
  // The shortest rotation taking direction `from` onto direction `to`.
  static Quat fromToRotation(const Vec3& from, const Vec3& to);
  // Spherical interpolation along the shorter arc; slerp clamps t to 0..1.
  static Quat slerp(const Quat& a, const Quat& b, float t);
  static Quat slerpUnclamped(const Quat& a, const Quat& b, float t);
  // Normalised linear interpolation along the shorter arc, t clamped to 0..1.
  static Quat lerp(const Quat& a, const Quat& b, float t);
  // Turns from towards to by at most maxDegrees, never past it.
  static Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);

  // Exact comparison of components; use approxEqual to compare rotations.
  friend constexpr bool operator==(const Quat&, const Quat&) = default;
};

// Composition: (a * b) rotates by b first, then by a.
constexpr Quat operator*(const Quat& a, const Quat& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates a vector by a unit quaternion.
constexpr Vec3 operator*(const Quat& q, const Vec3& v) {
  const Vec3 axis{q.x, q.y, q.z};
  const Vec3 t = 2.0f * Vec3::cross(axis, v);
  return v + q.w * t + Vec3::cross(axis, t);
}

// True when a and b are the same rotation within eps per component (q and -q are the same rotation).
bool approxEqual(const Quat& a, const Quat& b, float eps = 1e-5f);

}  // namespace core
