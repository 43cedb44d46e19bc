#pragma once

#include <vector>

#include "core/Vec2.hpp"
#include "host/physics/Collider2D.hpp"

namespace host {

// A 2D line through `points` (the object's own space, moved by `offset`),
// solid from either side; it has no inside, so it gives a body no mass.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<core::Vec2> points{{-0.5f, 0.f}, {0.5f, 0.f}};

 private:
  detail::ShapeDescription2D shape() const override;
};

}  // namespace host
