/*
 * Finds the push that separates two overlapping 2D shapes. The public overloads pass each pair of
 * shapes to a template for ball and ball, ball and box, or box and box. Each template returns
 * nothing as soon as it finds a gap, and otherwise a normal pointing from the second shape towards
 * the first.
 */
#include "host/physics/detail/Penetration.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace host {

using core::Vec2;

namespace {

float component(const Vec2& v, std::size_t axis) { return axis == 0 ? v.x : v.y; }
float dot(const Vec2& a, const Vec2& b) { return Vec2::dot(a, b); }

// Half the length of the box's shadow on a unit axis. An unrotated box with half extents (2, 1) on
// axis (0.6, 0.8) gives 1.2 + 0.8 = 2.
template <class Box>
float projectedRadius(const Box& box, const decltype(box.center)& axis) {
  float radius = 0.f;
  for (std::size_t i = 0; i < box.axes.size(); ++i)
    radius += std::abs(dot(box.axes[i], axis)) * component(box.halfExtents, i);
  return radius;
}

template <class Vector>
Vector fallbackNormal() {
  Vector up{};
  up.y = 1.f;
  return up;
}

template <class Vector>
std::optional<Penetration<Vector>> ballsApart(const Vector& centerA, float radiusA, const Vector& centerB,
                                              float radiusB) {
  const Vector between = centerA - centerB;
  const float distance = between.magnitude();
  const float depth = radiusA + radiusB - distance;
  if (depth < 0.f) return std::nullopt;
  // Coincident centres give no direction and would divide by zero, so up is used and the depth is
  // the sum of the radii.
  return Penetration<Vector>{distance > 0.f ? between / distance : fallbackNormal<Vector>(), depth};
}

// A ball (sphere or circle) out of a box (oriented box or rectangle).
template <class Ball, class Box>
auto ballOutOfBox(const Ball& ball, const Box& box) -> std::optional<Penetration<decltype(ball.center)>> {
  using Vector = decltype(ball.center);
  const Vector offset = ball.center - box.center;
  Vector closest = box.center;
  bool inside = true;
  std::size_t nearestFace = 0;
  float nearestGap = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < box.axes.size(); ++i) {
    const float extent = component(box.halfExtents, i);
    const float along = dot(offset, box.axes[i]);
    if (std::abs(along) > extent) inside = false;
    // Clamping the offset along each box axis builds the box point closest to the ball's centre.
    closest += box.axes[i] * std::clamp(along, -extent, extent);
    // The gap is negative along an axis where the centre lies outside, but it is used only when
    // the centre is inside on every axis.
    if (extent - std::abs(along) < nearestGap) {
      nearestGap = extent - std::abs(along);
      nearestFace = i;
    }
  }
  if (!inside) {
    const Vector out = ball.center - closest;
    const float distance = out.magnitude();
    if (distance > ball.radius) return std::nullopt;
    return Penetration<Vector>{out / distance, ball.radius - distance};
  }
  // The centre is inside: leave through the nearest face.
  const float side = dot(offset, box.axes[nearestFace]) < 0.f ? -1.f : 1.f;
  // With half extents (3, 1) and a ball of radius 0.5 at offset (1, -0.8), the gaps are 2 and 0.2,
  // so the push is (0, -1) with depth 0.7.
  return Penetration<Vector>{box.axes[nearestFace] * side, ball.radius + nearestGap};
}

// Separating axes: the smallest overlap along any of them is the way out.
template <class Box, class Axes>
auto boxOutOfBox(const Box& a, const Box& b, const Axes& axes)
    -> std::optional<Penetration<decltype(a.center)>> {
  using Vector = decltype(a.center);
  const Vector between = a.center - b.center;
  std::optional<Penetration<Vector>> smallest;
  for (const Vector& axis : axes) {
    const float along = dot(between, axis);
    const float depth = projectedRadius(a, axis) + projectedRadius(b, axis) - std::abs(along);
    // One axis on which the shadows do not meet proves the boxes apart.
    if (depth < 0.f) return std::nullopt;
    // Depths compare as distances only because the axes have unit length. On a tie the earlier
    // axis stays.
    if (!smallest || depth < smallest->depth)
      smallest = Penetration<Vector>{along < 0.f ? -axis : axis, depth};
  }
  return smallest;
}

// Turns a result found with the shapes swapped back to the caller's order; an empty result stays
// empty.
template <class Vector>
std::optional<Penetration<Vector>> reversed(std::optional<Penetration<Vector>> found) {
  if (found) found->normal = -found->normal;
  return found;
}

}  // namespace

std::optional<Penetration2D> penetration(const Circle& a, const Circle& b) {
  return ballsApart(a.center, a.radius, b.center, b.radius);
}

std::optional<Penetration2D> penetration(const Circle& a, const OrientedRect& b) {
  return ballOutOfBox(a, b);
}

std::optional<Penetration2D> penetration(const OrientedRect& a, const Circle& b) {
  return reversed(ballOutOfBox(b, a));
}

std::optional<Penetration2D> penetration(const OrientedRect& a, const OrientedRect& b) {
  // For two rectangles the edge directions of both are the only axes that need testing.
  const std::array<Vec2, 4> axes{a.axes[0], a.axes[1], b.axes[0], b.axes[1]};
  return boxOutOfBox(a, b, axes);
}

}  // namespace host
