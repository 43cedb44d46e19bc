#pragma once

#include "core/Vec3.hpp"
#include "host/physics/Collider.hpp"

namespace host {

// A box collider: `size` along the object's own axes around `center` (both in
// the object's local space, so the object's scale applies).
class BoxCollider : public Collider {
 public:
  core::Vec3 center = core::Vec3::zero();
  core::Vec3 size = core::Vec3::one();

 private:
  detail::ShapeDescription shape() const override;
};

}  // namespace host
