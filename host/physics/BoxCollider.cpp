#include "host/physics/BoxCollider.hpp"

#include "host/core/Transform.hpp"
#include "host/physics/detail/ShapeSpec.hpp"
#include "host/physics/detail/ScaledSize.hpp"

namespace host {

detail::ShapeSpec BoxCollider::shape() const {
  detail::ShapeSpec spec;
  spec.center = center;
  spec.extents = detail::scaledHalfExtents(size, transform().lossyScale());
  return spec;
}

}  // namespace host
