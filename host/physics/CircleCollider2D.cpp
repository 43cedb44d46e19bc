#include "host/physics/CircleCollider2D.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/Transform.hpp"

namespace host {

Collider2D::Shape CircleCollider2D::worldShape() const {
  const Transform& placement = transform();
  const core::Vec3 scale = placement.lossyScale();
  const core::Vec3 center = placement.transformPoint({offset.x, offset.y, 0.f});
  const float largest = std::max(std::abs(scale.x), std::abs(scale.y));
  return Circle{{center.x, center.y}, std::abs(radius) * largest};
}

}  // namespace host
