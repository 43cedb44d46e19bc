/*
 * Holds the Vec3 operations that need a square root, an arc cosine, a clamp or a tolerance.
 */
#include "core/Vec3.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

namespace {
// Below this length a vector has no usable direction.
constexpr float kMinLength = 1e-5f;
}  // namespace

float Vec3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vec3 Vec3::normalized() const {
  const float length = magnitude();
  return length > kMinLength ? *this / length : zero();
}

float Vec3::distance(const Vec3& a, const Vec3& b) { return (a - b).magnitude(); }

float Vec3::angle(const Vec3& a, const Vec3& b) {
  const float lengths = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  // The limit is squared because it is held against the product of two lengths; it also keeps zero
  // out of the division.
  if (lengths < kMinLength * kMinLength) {
    return 0.0f;
  }
  // Rounding can push the quotient of parallel vectors just past 1, where acos gives NaN.
  const float cosine = std::clamp(dot(a, b) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * (180.0f / std::numbers::pi_v<float>);
}

Vec3 Vec3::lerp(const Vec3& a, const Vec3& b, float t) {
  return lerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vec3 Vec3::moveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
  const Vec3 toTarget = target - current;
  const float length = toTarget.magnitude();
  if (length <= maxDistanceDelta || length == 0.0f) {
    return target;
  }
  return current + toTarget / length * maxDistanceDelta;
}

Vec3 Vec3::clampMagnitude(const Vec3& v, float maxLength) {
  const float sqr = v.sqrMagnitude();
  // A zero vector never passes this test, so the division below has a positive divisor.
  if (sqr > maxLength * maxLength) {
    // (3, 4, 0) limited to 2 has a squared length of 25, so it is scaled by 2 / 5 to (1.2, 1.6,
    // 0).
    return v * (maxLength / std::sqrt(sqr));
  }
  return v;
}

bool approxEqual(const Vec3& a, const Vec3& b, float eps) { return (a - b).sqrMagnitude() <= eps * eps; }

}  // namespace core
