#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "core/Vec2.hpp"

namespace host {

// World-space shapes of the 2D colliders and the tests physics runs on them.
// Touching shapes count as overlapping.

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
struct RayHit2D {
  float distance = 0.f;
  core::Vec2 normal;
};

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

// The first hit of the ray from `origin` along the unit `direction`, at most
// `maxDistance` away; a ray starting inside a shape hits it at distance 0.
std::optional<RayHit2D> raycast(const OrientedRect& rect, const core::Vec2& origin,
                                const core::Vec2& direction, float maxDistance);
std::optional<RayHit2D> raycast(const Circle& circle, const core::Vec2& origin, const core::Vec2& direction,
                                float maxDistance);

}  // namespace host
