#pragma once

#include "core/Vec3.hpp"

namespace host {

class Collider;

// The first collider a ray cast met: where, with which surface normal and how far along the ray.
struct RaycastHit {
  Collider* collider = nullptr;
  core::Vec3 point;
  core::Vec3 normal;
  float distance = 0.f;
};

}  // namespace host
