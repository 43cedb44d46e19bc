#include "host/physics/EdgeCollider2D.hpp"

#include "host/core/Transform.hpp"
#include "host/physics/detail/ShapeDescription2D.hpp"

namespace host {

detail::ShapeDescription2D EdgeCollider2D::shape() const {
  return detail::shapeThrough(detail::ShapeDescription2D::Kind::Edge, points, offset, transform().lossyScale());
}

}  // namespace host
