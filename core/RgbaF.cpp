/*
 * Converts colours between float and byte channels and blends float ones, channel by channel.
 */
#include "core/RgbaF.hpp"

#include <algorithm>
#include <cmath>

#include "core/InvariantText.hpp"

namespace core {

namespace {
std::uint8_t toByte(float channel) {
  const float scaled = channel * 255.0f;
  // NaN has to be caught here: std::clamp passes it on, and converting it to an integer is
  // undefined.
  if (std::isnan(scaled)) {
    return 0;
  }
  // 0.5 scales to 127.5 and becomes the even 128; 2.0 scales to 510 and becomes 255.
  return static_cast<std::uint8_t>(std::clamp(roundHalfToEven(scaled), 0.0, 255.0));
}
}  // namespace

RgbaF RgbaF::lerp(const RgbaF& from, const RgbaF& to, float t) {
  const float s = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * s, from.g + (to.g - from.g) * s, from.b + (to.b - from.b) * s,
          from.a + (to.a - from.a) * s};
}

Rgba32 toRgba32(const RgbaF& colour) {
  return {toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a)};
}

RgbaF toRgbaF(const Rgba32& colour) {
  return {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f};
}

}  // namespace core
