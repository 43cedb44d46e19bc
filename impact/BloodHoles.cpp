/*
 * Converts hits from world space to the object's space for storage, and back on request.
 */
#include "impact/BloodHoles.hpp"

#include "host/core/Transform.hpp"

namespace impact {

void BloodHoles::mark(const core::Vec3& point, const core::Vec3& direction, const core::Vec3& normal) {
  // Directions take the inverse rotation only, so position and scale do not affect them.
  const core::Quat toLocal = transform().rotation().inverse();
  holes_.push_back({transform().inverseTransformPoint(point), toLocal * direction, toLocal * normal});
}

core::Vec3 BloodHoles::worldPoint(const Hole& hole) const { return transform().transformPoint(hole.point); }

}  // namespace impact
