/*
 * Describes a sphere for the physics: its centre stays unscaled, while the absolute radius takes
 * the largest scale factor, so radius -0.5 at scale (1, -3, 2) gives 1.5.
 */
#include "host/physics/SphereCollider.hpp"

#include <cmath>

#include "host/core/Transform.hpp"
#include "host/physics/detail/ShapeDescription.hpp"
#include "host/physics/detail/ScaledSize.hpp"

namespace host {

detail::ShapeDescription SphereCollider::shape() const {
  detail::ShapeDescription spec;
  spec.kind = detail::ShapeDescription::Kind::Sphere;
  spec.center = center;
  spec.extents = {std::abs(radius) * detail::largestFactor(transform().lossyScale()), 0.f, 0.f};
  return spec;
}

}  // namespace host
