/*
 * Passes the circle's center through shapeThrough as a single point, then sets the radius
 * separately because a circle cannot stretch unevenly.
 */
#include "host/physics/CircleCollider2D.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/Transform.hpp"
#include "host/physics/detail/ShapeDescription2D.hpp"

namespace host {

detail::ShapeDescription2D CircleCollider2D::shape() const {
  const core::Vec3 scale = transform().lossyScale();
  detail::ShapeDescription2D description =
      detail::shapeThrough(detail::ShapeDescription2D::Kind::Circle, {core::Vec2::zero()}, offset, scale);
  // Absolute values keep mirrored objects valid: radius 0.5 at scale (2, -3) gives 1.5.
  description.radius = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
  return description;
}

}  // namespace host
