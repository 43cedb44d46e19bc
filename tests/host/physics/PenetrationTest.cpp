/*
 * Checks host::penetration on pairs of 2D circles and oriented rectangles: whether they overlap,
 * how deeply, and in which direction the first shape must be pushed to leave the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Vec3.hpp"
#include "host/physics/detail/Penetration.hpp"

namespace {

using core::Vec2;
using core::Vec3;
using host::Circle;
using host::OrientedRect;

// The normal and depth count only when overlapping is true; the cases for shapes apart leave them
// at zero.
struct Expected {
  bool overlapping;
  Vec3 normal;
  float depth;
};

template <class A, class B>
void expectPenetration(const A& a, const B& b, const Expected& expected) {
  const auto found = host::penetration(a, b);
  ASSERT_EQ(found.has_value(), expected.overlapping);
  // Shapes correctly found apart get past the assertion but have no normal or depth to read.
  if (!found) return;
  const Vec3 normal{found->normal.x, found->normal.y, 0.f};
  EXPECT_TRUE(core::approxEqual(normal, expected.normal, 1e-4f))
      << normal.x << " " << normal.y << " " << normal.z;
  EXPECT_NEAR(found->depth, expected.depth, 1e-4f);
}

OrientedRect unitRect(Vec2 center) { return OrientedRect{center, {Vec2::right(), Vec2::up()}, {0.5f, 0.5f}}; }

TEST(Penetration, TwoDimensionalShapesFollowTheTurnedRectangle) {
  const float c = std::cos(0.5f);
  const float s = std::sin(0.5f);
  const OrientedRect slope{{0, 0}, {Vec2{c, s}, Vec2{-s, c}}, {5.f, 0.5f}};
  {
    SCOPED_TRACE("circle on a turned rectangle is pushed along its up axis");
    // The centre lies 0.9 along the slope's up axis, while radius and half height add up to 1, so
    // 0.1 overlaps.
    expectPenetration(Circle{Vec2{-s, c} * 0.9f, 0.5f}, slope, {true, {-s, c, 0}, 0.1f});
  }
  {
    SCOPED_TRACE("rectangle sunk into the floor is pushed up");
    // The overlap is 0.8 along x but 0.1 along y, and the smaller one sets the normal and depth.
    expectPenetration(unitRect({0.2f, 0.9f}), unitRect({0, 0}), {true, {0, 1, 0}, 0.1f});
  }
  {
    SCOPED_TRACE("rectangle into a circle: the push points away from the circle");
    expectPenetration(unitRect({0, 0}), Circle{{0.9f, 0}, 0.5f}, {true, {-1, 0, 0}, 0.1f});
  }
  {
    SCOPED_TRACE("circles apart");
    expectPenetration(Circle{{0, 3}, 1.f}, Circle{{0, 0}, 1.f}, {false, {}, 0.f});
  }
  {
    SCOPED_TRACE("rectangles apart");
    expectPenetration(unitRect({1.1f, 0}), unitRect({0, 0}), {false, {}, 0.f});
  }
}

}  // namespace
