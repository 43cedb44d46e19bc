/*
 * Describes the box to the physics: the center goes through unscaled, while the extents are half
 * sizes with world scale applied.
 */
#include "host/physics/BoxCollider.hpp"

#include "host/core/Transform.hpp"
#include "host/physics/detail/ShapeDescription.hpp"
#include "host/physics/detail/ScaledSize.hpp"

namespace host {

detail::ShapeDescription BoxCollider::shape() const {
  detail::ShapeDescription spec;
  spec.center = center;
  spec.extents = detail::scaledHalfExtents(size, transform().lossyScale());
  return spec;
}

}  // namespace host
