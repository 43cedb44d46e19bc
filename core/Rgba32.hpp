#pragma once

#include <cstdint>

namespace core {

// A colour of four 8-bit channels. Alpha defaults to opaque, so Rgba32{} is opaque black.
struct Rgba32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  // Channel-wise interpolation, t clamped to 0..1, rounded to the nearest step.
  static Rgba32 lerp(const Rgba32& from, const Rgba32& to, float t);

  friend constexpr bool operator==(const Rgba32&, const Rgba32&) = default;
};

}  // namespace core
