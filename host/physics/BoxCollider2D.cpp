/*
 * Describes the box as a four-corner polygon, leaving offset and scale to shapeThrough.
 */
#include "host/physics/BoxCollider2D.hpp"

#include "host/core/Transform.hpp"
#include "host/physics/detail/ShapeDescription2D.hpp"

namespace host {

detail::ShapeDescription2D BoxCollider2D::shape() const {
  const core::Vec2 half = size * 0.5f;
  // The corners go round in order; a size of (2, 1) runs from (-1, -0.5) to (1, 0.5).
  return detail::shapeThrough(detail::ShapeDescription2D::Kind::Polygon,
                              {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, offset,
                              transform().lossyScale());
}

}  // namespace host
