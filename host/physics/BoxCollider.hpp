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

  Shape worldShape() const override;

  // The world box of a box of `localSize` around `localCenter`, both in the local space of `placement`.
  static OrientedBox placedBox(const Transform& placement, const core::Vec3& localCenter,
                               const core::Vec3& localSize);
};

}  // namespace host
