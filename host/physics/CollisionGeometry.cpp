/*
 * Answers overlap and ray questions for rectangles and circles using projections onto axes and
 * squared distances. The public functions hold no state; the two raycasts hand over to templates
 * that need only a center, a size and a dot product. Ray directions must be unit length, since
 * projections along them are used directly as distances.
 */
#include "host/physics/CollisionGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace host {

using core::Vec2;

namespace {

// Below this speed along an axis a ray counts as parallel to that slab, which avoids dividing by
// almost zero.
constexpr float parallelEpsilon = 1e-6f;

float axisValue(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Half the length of the rectangle's shadow on the axis: half extents (1, 1) turned 45 degrees
// reach about 1.41 along x.
float projectedRadius(const OrientedRect& rect, const Vec2& axis) {
  return std::abs(Vec2::dot(rect.axes[0], axis)) * rect.halfExtents.x +
         std::abs(Vec2::dot(rect.axes[1], axis)) * rect.halfExtents.y;
}

// Clamps the point's offset along each of the rectangle's axes; a point inside comes back as
// itself, up to rounding.
Vec2 closestPoint(const OrientedRect& rect, const Vec2& point) {
  const Vec2 offset = point - rect.center;
  Vec2 closest = rect.center;
  for (int i = 0; i < 2; ++i) {
    const float extent = axisValue(rect.halfExtents, i);
    closest += rect.axes[i] * std::clamp(Vec2::dot(offset, rect.axes[i]), -extent, extent);
  }
  return closest;
}

float dot(const Vec2& a, const Vec2& b) { return Vec2::dot(a, b); }

// A ray through a box (oriented box or rectangle): slabs in the box's own axes.
template <class Hit, class Box, class Vector>
std::optional<Hit> slabRaycast(const Box& box, const Vector& origin, const Vector& direction,
                               float maxDistance) {
  // Narrows the interval [entry, exit] one axis at a time. With half extents of 1 around the
  // origin, a ray from (-3, 0) along (1, 0) gets near 2 and far 4 on x, so it hits at 2 with
  // normal (-1, 0).
  const Vector offset = origin - box.center;
  float entry = 0.f;
  float exit = maxDistance;
  // Stays in use when the ray starts inside, as no near value then exceeds the initial entry of 0.
  Vector entryNormal = -direction;
  for (std::size_t i = 0; i < box.axes.size(); ++i) {
    const float extent = axisValue(box.halfExtents, static_cast<int>(i));
    const float start = dot(offset, box.axes[i]);
    const float speed = dot(direction, box.axes[i]);
    if (std::abs(speed) < parallelEpsilon) {
      // A parallel ray never crosses this slab's faces, so it misses if it starts outside them and
      // is otherwise unrestricted by this axis.
      if (std::abs(start) > extent) return std::nullopt;
      continue;
    }
    float near = (-extent - start) / speed;
    float far = (extent - start) / speed;
    // A negative speed meets the upper face first, so the two distances trade places.
    if (near > far) std::swap(near, far);
    if (near > entry) {
      entry = near;
      entryNormal = speed > 0.f ? -box.axes[i] : box.axes[i];
    }
    exit = std::min(exit, far);
    // Because exit began at maxDistance, this also rejects boxes that lie too far away or behind
    // the origin.
    if (entry > exit) return std::nullopt;
  }
  return Hit{entry, entryNormal};
}

// A ray through a ball (sphere or circle).
template <class Hit, class Ball, class Vector>
std::optional<Hit> ballRaycast(const Ball& ball, const Vector& origin, const Vector& direction,
                               float maxDistance) {
  const Vector offset = origin - ball.center;
  const float radiusSquared = ball.radius * ball.radius;
  // Starting inside or on the edge counts as a hit at once, facing back along the ray.
  if (offset.sqrMagnitude() <= radiusSquared) return Hit{0.f, -direction};
  const float along = dot(offset, direction);
  // Solves the quadratic for a unit direction: radius 1 at the origin and a ray from (-3, 0) along
  // (1, 0) give along -3, discriminant 1 and distance 2.
  const float discriminant = along * along - (offset.sqrMagnitude() - radiusSquared);
  if (discriminant < 0.f) return std::nullopt;
  const float distance = -along - std::sqrt(discriminant);
  // A negative distance means the ball lies behind the ray's start.
  if (distance < 0.f || distance > maxDistance) return std::nullopt;
  const Vector point = origin + direction * distance;
  return Hit{distance, (point - ball.center).normalized()};
}

}  // namespace

// Two rectangles are apart exactly when their shadows are apart on one of their four side axes, so
// overlap needs all four to meet.
bool overlaps(const OrientedRect& a, const OrientedRect& b) {
  const std::array<Vec2, 4> axes{a.axes[0], a.axes[1], b.axes[0], b.axes[1]};
  const Vec2 between = b.center - a.center;
  return std::all_of(axes.begin(), axes.end(), [&](const Vec2& axis) {
    return std::abs(Vec2::dot(between, axis)) <= projectedRadius(a, axis) + projectedRadius(b, axis);
  });
}

bool overlaps(const OrientedRect& rect, const Circle& circle) {
  return (closestPoint(rect, circle.center) - circle.center).sqrMagnitude() <= circle.radius * circle.radius;
}

// Comparing squares avoids a square root; touching counts, as with the other overlaps.
bool overlaps(const Circle& a, const Circle& b) {
  const float reach = a.radius + b.radius;
  return (a.center - b.center).sqrMagnitude() <= reach * reach;
}

std::optional<RayHit2D> raycast(const OrientedRect& rect, const Vec2& origin, const Vec2& direction,
                                float maxDistance) {
  return slabRaycast<RayHit2D>(rect, origin, direction, maxDistance);
}

std::optional<RayHit2D> raycast(const Circle& circle, const Vec2& origin, const Vec2& direction,
                                float maxDistance) {
  return ballRaycast<RayHit2D>(circle, origin, direction, maxDistance);
}

}  // namespace host
