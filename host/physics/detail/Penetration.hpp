#pragma once

#include <optional>

#include "core/Vec2.hpp"
#include "host/physics/CollisionGeometry.hpp"

namespace host {

// How deep one shape sits in another: moving the first shape by
// `normal * depth` (normal of unit length) separates the two.
template <class Vector>
struct Penetration {
  Vector normal;
  float depth = 0.f;
};

using Penetration2D = Penetration<core::Vec2>;

// The smallest push that takes `a` out of `b`; none when they do not overlap.
// Touching shapes give a depth of 0.
std::optional<Penetration2D> penetration(const Circle& a, const Circle& b);
std::optional<Penetration2D> penetration(const Circle& a, const OrientedRect& b);
std::optional<Penetration2D> penetration(const OrientedRect& a, const Circle& b);
std::optional<Penetration2D> penetration(const OrientedRect& a, const OrientedRect& b);

}  // namespace host
