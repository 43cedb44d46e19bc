#pragma once

#include "core/Vec3.hpp"
#include "host/physics/Collider.hpp"

namespace host {

// A capsule collider: a cylinder of `radius` capped by two half spheres,
// `height` long from end to end (never shorter than its width), along the
// object's own axis `direction` (0 x, 1 y, 2 z), around `center` (local space).
// The radius grows with the larger scale factor across the axis, the height
// with the factor along it.
class CapsuleCollider : public Collider {
 public:
  core::Vec3 center = core::Vec3::zero();
  float radius = 0.5f;
  float height = 2.f;
  int direction = 1;

 private:
  detail::ShapeDescription shape() const override;
};

}  // namespace host
