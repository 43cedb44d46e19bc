#pragma once

#include "core/Rgba32.hpp"

namespace core {

// A colour of four float channels, nominally 0..1. Alpha defaults to opaque.
struct RgbaF {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr RgbaF white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr RgbaF black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr RgbaF clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // Channel-wise interpolation, t clamped to 0..1.
  static RgbaF lerp(const RgbaF& from, const RgbaF& to, float t);

  friend constexpr bool operator==(const RgbaF&, const RgbaF&) = default;
};

// Each channel times 255, rounded to nearest with halves to even, clamped to 0..255.
Rgba32 toRgba32(const RgbaF& colour);
// Each channel divided by 255.
RgbaF toRgbaF(const Rgba32& colour);

}  // namespace core
