/*
 * Blends two byte colours channel by channel in float, with the factor held to 0..1.
 */
#include "core/Rgba32.hpp"

#include <algorithm>

#include "core/InvariantText.hpp"

namespace core {

namespace {
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
  const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
  // Halves go to the even byte: from 0 to 5 at 0.5 is 2.5, which becomes 2.
  return static_cast<std::uint8_t>(std::clamp(roundHalfToEven(value), 0.0, 255.0));
}
}  // namespace

Rgba32 Rgba32::lerp(const Rgba32& from, const Rgba32& to, float t) {
  const float s = std::clamp(t, 0.0f, 1.0f);
  return {mix(from.r, to.r, s), mix(from.g, to.g, s), mix(from.b, to.b, s), mix(from.a, to.a, s)};
}

}  // namespace core
