/*
 * Reduces the capsule to a world-scaled radius and the half length of its straight part, with the
 * center left unscaled.
 */
#include "host/physics/CapsuleCollider.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/Transform.hpp"
#include "host/physics/detail/ShapeDescription.hpp"

namespace host {

detail::ShapeDescription CapsuleCollider::shape() const {
  const core::Vec3 scale = transform().lossyScale();
  // Clamping keeps the index into factors valid; a direction of 5 acts as z.
  const int axis = std::clamp(direction, 0, 2);
  const float factors[3] = {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
  const float across = std::max(factors[(axis + 1) % 3], factors[(axis + 2) % 3]);
  const float worldRadius = std::abs(radius) * across;
  // At least the diameter, so the half length below cannot go negative: radius 0.5, height 2 and
  // scale (3, 1, 1) along y give 1.5 and 3, a plain ball.
  const float worldHeight = std::max(std::abs(height) * factors[axis], 2.f * worldRadius);
  detail::ShapeDescription spec;
  spec.kind = detail::ShapeDescription::Kind::Capsule;
  spec.center = center;
  spec.extents = {worldRadius, worldHeight * 0.5f - worldRadius, 0.f};
  spec.axis = axis;
  return spec;
}

}  // namespace host
