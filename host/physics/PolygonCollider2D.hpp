#pragma once

#include <vector>

#include "core/Vec2.hpp"
#include "host/physics/Collider2D.hpp"

namespace host {

// A 2D polygon with the corners `points`, in order round it (either way), in
// the object's own space moved by `offset`; it may be concave.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<core::Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

 private:
  detail::ShapeDescription2D shape() const override;
};

}  // namespace host
