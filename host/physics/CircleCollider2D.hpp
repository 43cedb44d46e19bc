#pragma once

#include "host/physics/Collider2D.hpp"

namespace host {

// A 2D circle around `offset`; the radius grows with the larger of the
// object's x and y scale factors.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 private:
  detail::ShapeDescription2D shape() const override;
};

}  // namespace host
