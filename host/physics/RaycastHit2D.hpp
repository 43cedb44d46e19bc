#pragma once

#include "core/Vec2.hpp"

namespace host {

class Collider2D;

// The first 2D collider a ray cast met: where, with which surface normal and how far along the ray.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  core::Vec2 point;
  core::Vec2 normal;
  float distance = 0.f;
};

}  // namespace host
