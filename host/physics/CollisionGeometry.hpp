#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "core/Vec2.hpp"
#include "core/Vec3.hpp"

namespace host {

// World-space shapes of the colliders and the tests physics runs on them.
// Touching shapes count as overlapping.

struct OrientedBox {
  core::Vec3 center;
  std::array<core::Vec3, 3> axes{core::Vec3::right(), core::Vec3::up(), core::Vec3::forward()};  // unit
  core::Vec3 halfExtents;
};

struct Sphere {
  core::Vec3 center;
  float radius = 0.f;
};

struct OrientedRect {
  core::Vec2 center;
  std::array<core::Vec2, 2> axes{core::Vec2::right(), core::Vec2::up()};  // unit
  core::Vec2 halfExtents;
};

struct Circle {
  core::Vec2 center;
  float radius = 0.f;
};

// Where a ray meets a shape: the distance along the (unit) direction and the surface normal there.
struct RayHit {
  float distance = 0.f;
  core::Vec3 normal;
};

struct RayHit2D {
  float distance = 0.f;
  core::Vec2 normal;
};

// The axes that may separate two boxes: the faces of both and the cross
// products of their edges (parallel edges give none).
std::vector<core::Vec3> separatingAxes(const OrientedBox& a, const OrientedBox& b);

bool overlaps(const OrientedBox& a, const OrientedBox& b);
bool overlaps(const OrientedBox& box, const Sphere& sphere);
bool overlaps(const Sphere& a, const Sphere& b);
bool overlaps(const OrientedRect& a, const OrientedRect& b);
bool overlaps(const OrientedRect& rect, const Circle& circle);
bool overlaps(const Circle& a, const Circle& b);

// overlaps() for two shapes given in either order.
template <class A, class B>
bool overlapsEitherWay(const A& a, const B& b) {
  if constexpr (requires { overlaps(a, b); }) {
    return overlaps(a, b);
  } else {
    return overlaps(b, a);
  }
}

// overlaps() for two shapes each held in a variant (a collider's world shape).
template <class... A, class... B>
bool shapesOverlap(const std::variant<A...>& a, const std::variant<B...>& b) {
  return std::visit([](const auto& first, const auto& second) { return overlapsEitherWay(first, second); }, a,
                    b);
}

// The closest point of the shape to `point` (the point itself when inside).
core::Vec3 closestPoint(const OrientedBox& box, const core::Vec3& point);
core::Vec3 closestPoint(const Sphere& sphere, const core::Vec3& point);

// The first hit of the ray from `origin` along the unit `direction`, at most
// `maxDistance` away; a ray starting inside a shape hits it at distance 0.
std::optional<RayHit> raycast(const OrientedBox& box, const core::Vec3& origin, const core::Vec3& direction,
                              float maxDistance);
std::optional<RayHit> raycast(const Sphere& sphere, const core::Vec3& origin, const core::Vec3& direction,
                              float maxDistance);
std::optional<RayHit2D> raycast(const OrientedRect& rect, const core::Vec2& origin,
                                const core::Vec2& direction, float maxDistance);
std::optional<RayHit2D> raycast(const Circle& circle, const core::Vec2& origin, const core::Vec2& direction,
                                float maxDistance);

}  // namespace host
