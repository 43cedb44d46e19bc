#include "host/physics/BoxCollider.hpp"

#include <cmath>

#include "host/core/Transform.hpp"

namespace host {

Collider::Shape BoxCollider::worldShape() const { return placedBox(transform(), center, size); }

OrientedBox BoxCollider::placedBox(const Transform& placement, const core::Vec3& localCenter,
                                   const core::Vec3& localSize) {
  const core::Vec3 scale = placement.lossyScale();
  OrientedBox box;
  box.center = placement.transformPoint(localCenter);
  box.axes = {placement.right(), placement.up(), placement.forward()};
  box.halfExtents = {std::abs(localSize.x * scale.x) * 0.5f, std::abs(localSize.y * scale.y) * 0.5f,
                     std::abs(localSize.z * scale.z) * 0.5f};
  return box;
}

}  // namespace host
