#pragma once

#include "core/Vec2.hpp"
#include "host/physics/Collider2D.hpp"

namespace host {

// A 2D box: `size` along the object's own x and y axes around `offset` (local
// space, so the object's scale applies).
class BoxCollider2D : public Collider2D {
 public:
  core::Vec2 offset = core::Vec2::zero();
  core::Vec2 size = core::Vec2::one();

  Shape worldShape() const override;
};

}  // namespace host
