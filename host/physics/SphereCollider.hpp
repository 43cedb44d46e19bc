#pragma once

#include "core/Vec3.hpp"
#include "host/physics/Collider.hpp"

namespace host {

// A sphere collider around `center` (local space); the radius grows with the
// largest of the object's scale factors.
class SphereCollider : public Collider {
 public:
  core::Vec3 center = core::Vec3::zero();
  float radius = 0.5f;

 private:
  detail::ShapeDescription shape() const override;
};

}  // namespace host
