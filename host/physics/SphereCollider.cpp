#include "host/physics/SphereCollider.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/Transform.hpp"

namespace host {

Collider::Shape SphereCollider::worldShape() const {
  const Transform& placement = transform();
  const core::Vec3 scale = placement.lossyScale();
  const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  return Sphere{placement.transformPoint(center), std::abs(radius) * largest};
}

}  // namespace host
