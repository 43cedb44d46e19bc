#pragma once

namespace core {

// A vector of two single-precision floats (screen positions, 2D physics, UI sizes).
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr Vec2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vec2 one() { return {1.0f, 1.0f}; }
  static constexpr Vec2 up() { return {0.0f, 1.0f}; }
  static constexpr Vec2 down() { return {0.0f, -1.0f}; }
  static constexpr Vec2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vec2 right() { return {1.0f, 0.0f}; }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const;
  // The unit vector of the same direction; a vector too short to have one gives zero.
  Vec2 normalized() const;

  constexpr Vec2& operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(const Vec2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr Vec2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  // Component-wise product.
  static constexpr Vec2 scale(const Vec2& a, const Vec2& b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr float dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
  static float distance(const Vec2& a, const Vec2& b);
  // t is clamped to 0..1.
  static Vec2 lerp(const Vec2& a, const Vec2& b, float t);
  static constexpr Vec2 lerpUnclamped(const Vec2& a, const Vec2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Moves current towards target by at most maxDistanceDelta, never past it.
  static Vec2 moveTowards(const Vec2& current, const Vec2& target, float maxDistanceDelta);

  // Exact comparison; use approxEqual for computed values.
  friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
};

constexpr Vec2 operator+(Vec2 a, const Vec2& b) { return a += b; }
constexpr Vec2 operator-(Vec2 a, const Vec2& b) { return a -= b; }
constexpr Vec2 operator-(const Vec2& v) { return {-v.x, -v.y}; }
constexpr Vec2 operator*(Vec2 v, float s) { return v *= s; }
constexpr Vec2 operator*(float s, Vec2 v) { return v *= s; }
constexpr Vec2 operator/(Vec2 v, float s) { return v /= s; }

// True when the two vectors are no further apart than eps.
bool approxEqual(const Vec2& a, const Vec2& b, float eps = 1e-5f);

}  // namespace core
