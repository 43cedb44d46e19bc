#pragma once

#include "core/Vec2.hpp"
#include "host/physics/Collider2D.hpp"

namespace host {

// A 2D box: `size` along the object's own x and y axes around `offset`.
class BoxCollider2D : public Collider2D {
 public:
  core::Vec2 size = core::Vec2::one();

 private:
  detail::ShapeDescription2D shape() const override;
};

}  // namespace host
