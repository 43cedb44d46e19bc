/*
 * Holds the Vec2 operations that need a square root, a clamp or a tolerance.
 */
#include "core/Vec2.hpp"

#include <algorithm>
#include <cmath>

namespace core {

namespace {
// Below this length a vector has no usable direction.
constexpr float kMinLength = 1e-5f;
}  // namespace

float Vec2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vec2 Vec2::normalized() const {
  const float length = magnitude();
  return length > kMinLength ? *this / length : zero();
}

float Vec2::distance(const Vec2& a, const Vec2& b) { return (a - b).magnitude(); }

Vec2 Vec2::lerp(const Vec2& a, const Vec2& b, float t) {
  return lerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vec2 Vec2::moveTowards(const Vec2& current, const Vec2& target, float maxDistanceDelta) {
  const Vec2 toTarget = target - current;
  const float length = toTarget.magnitude();
  // The zero test matters when maxDistanceDelta is negative: the first test then fails, and the
  // step below would divide by zero.
  if (length <= maxDistanceDelta || length == 0.0f) {
    return target;
  }
  // From (0, 0) to (3, 4) the length is 5, so a step of 2 lands on (1.2, 1.6).
  return current + toTarget / length * maxDistanceDelta;
}

bool approxEqual(const Vec2& a, const Vec2& b, float eps) { return (a - b).sqrMagnitude() <= eps * eps; }

}  // namespace core
