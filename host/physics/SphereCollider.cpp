#include "host/physics/SphereCollider.hpp"

#include <cmath>

#include "host/core/Transform.hpp"
#include "host/physics/detail/ShapeSpec.hpp"
#include "host/physics/detail/ScaledSize.hpp"

namespace host {

detail::ShapeSpec SphereCollider::shape() const {
  detail::ShapeSpec spec;
  spec.kind = detail::ShapeSpec::Kind::Sphere;
  spec.center = center;
  spec.extents = {std::abs(radius) * detail::largestFactor(transform().lossyScale()), 0.f, 0.f};
  return spec;
}

}  // namespace host
