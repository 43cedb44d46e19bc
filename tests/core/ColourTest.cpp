/*
 * Checks the conversion between float and byte colours, their blending and their defaults. Exact
 * halves are the delicate inputs, since they show which way a conversion rounds.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/Rgba32.hpp"
#include "core/RgbaF.hpp"

namespace {

using core::Rgba32;
using core::RgbaF;

TEST(Colour, FloatToBytesRoundsHalfToEvenAndClamps) {
  // Scaled by 255, the third case gives 2.5, 3.5 and 25.5, which go to the even neighbours 2, 4
  // and 26. Values outside 0 to 1 end at 0 or 255.
  const std::pair<RgbaF, Rgba32> cases[] = {
      {{1.0f, 0.5f, 0.0f, 1.0f}, {255, 128, 0, 255}},
      {{-0.5f, 2.0f, 0.25f, 0.75f}, {0, 255, 64, 191}},
      {{2.5f / 255.0f, 3.5f / 255.0f, 0.1f, 0.0f}, {2, 4, 26, 0}},
  };
  for (const auto& [colour, bytes] : cases) {
    SCOPED_TRACE(testing::Message() << "colour " << colour.r << ", " << colour.g << ", " << colour.b << ", "
                                    << colour.a);
    EXPECT_EQ(core::toRgba32(colour), bytes);
  }
}

TEST(Colour, BytesSurviveTheFloatRoundTrip) {
  for (int v = 0; v <= 255; ++v) {
    const auto b = static_cast<std::uint8_t>(v);
    // Green runs against red and alpha at half speed, so mixing either up with another channel
    // would show.
    const Rgba32 bytes{b, static_cast<std::uint8_t>(255 - v), b, static_cast<std::uint8_t>(v / 2)};
    ASSERT_EQ(core::toRgba32(core::toRgbaF(bytes)), bytes) << v;
  }
  EXPECT_EQ(core::toRgbaF({255, 0, 51, 255}), (RgbaF{1.0f, 0.0f, 0.2f, 1.0f}));
}

TEST(Colour, LerpClampsT) {
  const RgbaF from{0.0f, 1.0f, 0.0f, 1.0f};
  const RgbaF to{1.0f, 0.0f, 0.5f, 0.0f};
  EXPECT_EQ(RgbaF::lerp(from, to, 0.5f), (RgbaF{0.5f, 0.5f, 0.25f, 0.5f}));
  EXPECT_EQ(RgbaF::lerp(from, to, 3.0f), to);
  EXPECT_EQ(RgbaF::lerp(from, to, -1.0f), from);

  const Rgba32 a{0, 255, 10, 255};
  const Rgba32 b{255, 0, 20, 0};
  // Halfway between 0 and 255 is 127.5, which becomes 128 in both directions.
  EXPECT_EQ(Rgba32::lerp(a, b, 0.5f), (Rgba32{128, 128, 15, 128}));
  EXPECT_EQ(Rgba32::lerp(a, b, 2.0f), b);
  EXPECT_EQ(Rgba32::lerp(a, b, -2.0f), a);
}

TEST(Colour, DefaultsAreOpaqueBlack) {
  EXPECT_EQ(Rgba32{}, (Rgba32{0, 0, 0, 255}));
  EXPECT_EQ(RgbaF{}, RgbaF::black());
}

}  // namespace
