/*
 * Describes the polygon to the 2D engine, passing corners, offset and current world scale through
 * shapeThrough.
 */
#include "host/physics/PolygonCollider2D.hpp"

#include "host/core/Transform.hpp"
#include "host/physics/detail/ShapeDescription2D.hpp"

namespace host {

detail::ShapeDescription2D PolygonCollider2D::shape() const {
  return detail::shapeThrough(detail::ShapeDescription2D::Kind::Polygon, points, offset, transform().lossyScale());
}

}  // namespace host
