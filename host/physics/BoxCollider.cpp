#include "host/physics/BoxCollider.hpp"

#include <cmath>

#include "host/core/Transform.hpp"

namespace host {

Collider::Shape BoxCollider::worldShape() const {
  const Transform& placement = transform();
  const core::Vec3 scale = placement.lossyScale();
  OrientedBox box;
  box.center = placement.transformPoint(center);
  box.axes = {placement.right(), placement.up(), placement.forward()};
  box.halfExtents = {std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f,
                     std::abs(size.z * scale.z) * 0.5f};
  return box;
}

}  // namespace host
