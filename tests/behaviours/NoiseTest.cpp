/*
 * Checks a seeded two-dimensional gradient noise and the moving sampler built on it. The field
 * gives values from 0 to 1; the sampler walks through a shared field along a diagonal and
 * stretches what it reads to -1 to 1. Points on the integer lattice, where the field is exactly
 * one half, serve as known values for both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/Noise.hpp"
#include "behaviours/detail/PerlinNoise.hpp"
#include "host/platform/Random.hpp"

namespace {

using behaviours::Noise;
using behaviours::detail::PerlinNoise;

TEST(PerlinNoiseTest, StaysWithinZeroToOneAndUsesMostOfThatRange) {
  const PerlinNoise noise(7u);
  // The extremes start at the opposite ends of the range, so the first sample replaces them.
  float lowest = 1.f;
  float highest = 0.f;
  for (int i = 0; i < 400; ++i) {
    for (int j = 0; j < 400; ++j) {
      // The uneven steps cover about 15 by 16 cells and land at varied places inside them, since
      // lattice points alone would give only 0.5.
      const float value =
          noise.at(static_cast<float>(i) * 0.037f - 5.f, static_cast<float>(j) * 0.041f + 3.f);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
  }
  EXPECT_GE(lowest, 0.f);
  EXPECT_LE(highest, 1.f);
  EXPECT_LT(lowest, 0.2f);
  EXPECT_GT(highest, 0.8f);
}

TEST(PerlinNoiseTest, IsOneHalfAtEveryLatticePoint) {
  const PerlinNoise noise(7u);
  for (int x = -3; x <= 3; ++x) {
    for (int y = -3; y <= 3; ++y) {
      // The offset from a lattice point to itself is zero, so its gradient contributes nothing and
      // the middle of the range is left. This holds for negative coordinates too.
      EXPECT_EQ(noise.at(static_cast<float>(x), static_cast<float>(y)), 0.5f) << x << ", " << y;
    }
  }
  EXPECT_EQ(noise.at(1000.f, -257.f), 0.5f);
}

TEST(PerlinNoiseTest, IsContinuousAcrossCellsAndRepeatsEvery256Units) {
  const PerlinNoise noise(7u);
  // Gradient noise of unit gradients changes by less than 3 per unit of distance.
  const float step = 1e-3f;
  // Steps of 1/16 are exact in binary, so x meets the cell borders precisely; y = 1.999 plus the
  // step reaches the border at 2.
  for (float x = -2.f; x < 2.f; x += 0.0625f) {
    for (const float y : {-1.f, -0.5f, 0.f, 0.3f, 1.f, 1.999f}) {
      EXPECT_LT(std::fabs(noise.at(x + step, y) - noise.at(x, y)), 3.f * step) << x << ", " << y;
      EXPECT_LT(std::fabs(noise.at(x, y + step) - noise.at(x, y)), 3.f * step) << x << ", " << y;
    }
  }
  EXPECT_NEAR(noise.at(0.3f, 0.7f), noise.at(256.3f, -255.3f), 1e-4f);  // floats hold 256.3 only roughly
}

TEST(PerlinNoiseTest, TheSeedChoosesTheField) {
  const PerlinNoise first(1u);
  const PerlinNoise again(1u);
  const PerlinNoise other(2u);
  int differing = 0;
  for (int i = 0; i < 50; ++i) {
    const float x = static_cast<float>(i) * 0.37f + 0.5f;
    const float y = static_cast<float>(i) * 0.23f + 0.25f;
    EXPECT_EQ(first.at(x, y), again.at(x, y));
    if (first.at(x, y) != other.at(x, y)) ++differing;
  }
  // Not all 50 have to differ, as two fields may agree at a point by chance.
  EXPECT_GT(differing, 40);
}

TEST(NoiseTest, StartsAtARandomPointAndMovesDiagonallyAtItsSpeed) {
  host::Random random;
  random.script({0.25f, 0.75f});
  Noise noise(0.5f, random);
  EXPECT_EQ(noise.seed, (core::Vec2{0.25f, 0.75f}));
  EXPECT_EQ(noise.speed, 0.5f);

  const float value = noise.next(0.5f);
  // The point moves before it is sampled: 0.5 * 0.5 = 0.25 is added to both coordinates.
  EXPECT_EQ(noise.seed, (core::Vec2{0.5f, 1.f}));
  EXPECT_FLOAT_EQ(value, 2.f * PerlinNoise::shared().at(0.5f, 1.f) - 1.f);
  EXPECT_GE(value, -1.f);
  EXPECT_LE(value, 1.f);
}

TEST(NoiseTest, IsZeroWhereItsPointMeetsTheLattice) {
  host::Random random;
  random.script({0.5f, 0.5f});
  Noise noise(1.f, random);
  // (0.5, 0.5) moves to the lattice point (1, 1), where 2 * 0.5 - 1 = 0; the next call samples
  // (1.25, 1.25), inside a cell.
  EXPECT_EQ(noise.next(0.5f), 0.f);
  EXPECT_NE(noise.next(0.25f), 0.f);
}

}  // namespace
