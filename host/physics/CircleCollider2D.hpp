#pragma once

#include "core/Vec2.hpp"
#include "host/physics/Collider2D.hpp"

namespace host {

// A 2D circle around `offset` (local space); the radius grows with the larger
// of the object's x and y scale factors.
class CircleCollider2D : public Collider2D {
 public:
  core::Vec2 offset = core::Vec2::zero();
  float radius = 0.5f;

  Shape worldShape() const override;
};

}  // namespace host
