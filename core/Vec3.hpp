#pragma once

namespace core {

// A vector of three single-precision floats: a position, direction or scale in world units.
// Axes: x right, y up, z forward (left-handed).
struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr Vec3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vec3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vec3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vec3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vec3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vec3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vec3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vec3 back() { return {0.0f, 0.0f, -1.0f}; }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const;
  // The unit vector of the same direction; a vector too short to have one gives zero.
  Vec3 normalized() const;

  constexpr Vec3& operator+=(const Vec3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vec3& operator-=(const Vec3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vec3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }

  // Component-wise product.
  static constexpr Vec3 scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // In this left-handed frame cross(right, up) == forward.
  static constexpr Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float distance(const Vec3& a, const Vec3& b);
  // The square of the distance, cheaper where only comparisons or squares are needed.
  static constexpr float sqrDistance(const Vec3& a, const Vec3& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
  }
  // Angle between two directions in degrees, 0..180; 0 when either is too short.
  static float angle(const Vec3& a, const Vec3& b);
  // t is clamped to 0..1.
  static Vec3 lerp(const Vec3& a, const Vec3& b, float t);
  static constexpr Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Moves current towards target by at most maxDistanceDelta, never past it.
  static Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta);
  // The vector shortened to maxLength when it is longer.
  static Vec3 clampMagnitude(const Vec3& v, float maxLength);
  static constexpr Vec3 min(const Vec3& a, const Vec3& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vec3 max(const Vec3& a, const Vec3& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }

  // Exact comparison; use approxEqual for computed values.
  friend constexpr bool operator==(const Vec3&, const Vec3&) = default;
};

constexpr Vec3 operator+(Vec3 a, const Vec3& b) { return a += b; }
constexpr Vec3 operator-(Vec3 a, const Vec3& b) { return a -= b; }
constexpr Vec3 operator-(const Vec3& v) { return {-v.x, -v.y, -v.z}; }
constexpr Vec3 operator*(Vec3 v, float s) { return v *= s; }
constexpr Vec3 operator*(float s, Vec3 v) { return v *= s; }
constexpr Vec3 operator/(Vec3 v, float s) { return v /= s; }

// True when the two vectors are no further apart than eps.
bool approxEqual(const Vec3& a, const Vec3& b, float eps = 1e-5f);

}  // namespace core
