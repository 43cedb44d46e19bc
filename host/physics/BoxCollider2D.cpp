#include "host/physics/BoxCollider2D.hpp"

#include <cmath>

#include "host/core/Transform.hpp"

namespace host {

Collider2D::Shape BoxCollider2D::worldShape() const {
  const Transform& placement = transform();
  const core::Vec3 scale = placement.lossyScale();
  const core::Vec3 center = placement.transformPoint({offset.x, offset.y, 0.f});
  const core::Vec3 right = placement.right();
  // The x axis turned about z; the y axis is perpendicular to it in the plane.
  const core::Vec2 axisX = core::Vec2{right.x, right.y}.normalized();
  const core::Vec2 axisY{-axisX.y, axisX.x};
  OrientedRect rect;
  rect.center = {center.x, center.y};
  rect.axes = {axisX, axisY};
  rect.halfExtents = {std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f};
  return rect;
}

}  // namespace host
