/*
 * Checks the arithmetic of the three-component vector, a few matching cases for the two-component
 * one, and the text form of a vector. Results that floats hold exactly are mostly compared with
 * equality, while those that go through a square root or a division get a tolerance. Several cases
 * cover the edges, such as zero vectors, factors outside 0..1 and steps longer than the distance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>

#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "core/VectorText.hpp"

namespace {

using core::Vec2;
using core::Vec3;

TEST(Vec3, CrossFollowsLeftHandedAxes) {
  EXPECT_EQ(Vec3::cross(Vec3::right(), Vec3::up()), Vec3::forward());
  EXPECT_EQ(Vec3::cross(Vec3::up(), Vec3::forward()), Vec3::right());
  EXPECT_EQ(Vec3::cross(Vec3::forward(), Vec3::right()), Vec3::up());
  // Swapping the operands of the first product flips its sign.
  EXPECT_EQ(Vec3::cross(Vec3::up(), Vec3::right()), Vec3::back());
}

TEST(Vec3, ArithmeticKeepsOperandOrder) {
  const Vec3 a{1, 2, 3};
  const Vec3 b{4, -5, 6};
  EXPECT_EQ(a - b, (Vec3{-3, 7, -3}));
  EXPECT_EQ(-a, (Vec3{-1, -2, -3}));
  EXPECT_EQ(a / 2, (Vec3{0.5f, 1, 1.5f}));
  EXPECT_EQ(Vec3::scale(a, b), (Vec3{4, -10, 18}));
  // 4 - 10 + 18 = 12; the squared distance below is 9 + 49 + 9 = 67.
  EXPECT_EQ(Vec3::dot(a, b), 12.0f);
  EXPECT_FLOAT_EQ(Vec3::distance(a, b), std::sqrt(67.0f));
  EXPECT_EQ(Vec3::sqrDistance(a, b), 67.0f);
  EXPECT_EQ(Vec3::sqrDistance(b, a), 67.0f);
  EXPECT_NE(a, (Vec3{1, 2, 3.0001f}));
}

TEST(Vec3, NormalizedKeepsDirectionAndLeavesZero) {
  EXPECT_TRUE(core::approxEqual((Vec3{0, 3, -4}).normalized(), Vec3{0, 0.6f, -0.8f}));
  // Zero has no direction, so it stays zero instead of turning into NaN.
  EXPECT_EQ(Vec3::zero().normalized(), Vec3::zero());
  EXPECT_FLOAT_EQ((Vec3{2, 3, 6}).magnitude(), 7.0f);
  EXPECT_EQ(Vec2::zero().normalized(), Vec2::zero());
  EXPECT_TRUE(core::approxEqual((Vec2{-3, 4}).normalized(), Vec2{-0.6f, 0.8f}));
}

TEST(Vec3, LerpClampsUnlessAskedNotTo) {
  const Vec3 a{0, 10, 0};
  const Vec3 b{10, 0, 0};
  // Each row holds the factor, the clamped result and the unclamped one. At -1 the unclamped path
  // steps back from a by b - a, giving (-10, 20, 0).
  const std::tuple<float, Vec3, Vec3> cases[] = {
      {0.25f, {2.5f, 7.5f, 0}, {2.5f, 7.5f, 0}},
      {-1.0f, a, {-10, 20, 0}},
      {2.0f, b, {20, -10, 0}},
  };
  for (const auto& [t, clamped, unclamped] : cases) {
    EXPECT_EQ(Vec3::lerp(a, b, t), clamped) << t;
    EXPECT_EQ(Vec3::lerpUnclamped(a, b, t), unclamped) << t;
  }
  EXPECT_EQ(Vec2::lerp({0, 0}, {4, 2}, 5.0f), (Vec2{4, 2}));
}

TEST(Vec3, MoveTowardsNeverOvershoots) {
  const Vec3 target{3, 0, 4};
  // The target is 5 away, so a step of 1 covers a fifth of each component, and any step of 5 or
  // more lands on the target.
  const std::pair<float, Vec3> cases[] = {
      {1.0f, {0.6f, 0, 0.8f}}, {5.0f, target}, {100.0f, target}, {0.0f, {}}};
  for (const auto& [step, expected] : cases) {
    EXPECT_TRUE(core::approxEqual(Vec3::moveTowards(Vec3::zero(), target, step), expected)) << step;
  }
  EXPECT_TRUE(core::approxEqual(Vec2::moveTowards({0, 0}, {0, -8}, 2.0f), Vec2{0, -2}));
}

TEST(Vec3, AngleAndClampMagnitude) {
  EXPECT_NEAR(Vec3::angle(Vec3::forward(), {1, 0, 1}), 45.0f, 1e-4f);
  EXPECT_NEAR(Vec3::angle(Vec3::up(), Vec3::down()), 180.0f, 1e-4f);
  // Length 10 is cut to 5, halving each component; the shorter vector below passes through
  // unchanged.
  EXPECT_TRUE(core::approxEqual(Vec3::clampMagnitude({0, 6, 8}, 5), Vec3{0, 3, 4}));
  EXPECT_EQ(Vec3::clampMagnitude({0, 1, 1}, 5), (Vec3{0, 1, 1}));
}

TEST(Vec3, TextHasTwoDecimalsPerComponent) {
  EXPECT_EQ(core::vectorText({1.f, -2.5f, 0.126f}), "(1.00, -2.50, 0.13)");
  // -0.004 rounds to zero but keeps its minus sign.
  EXPECT_EQ(core::vectorText({-0.004f, 1234.5f, 0.f}), "(-0.00, 1234.50, 0.00)");
}

}  // namespace
