#pragma once

#include "core/Vec3.hpp"

namespace host {

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
  core::Vec3 origin;
  core::Vec3 direction = core::Vec3::forward();

  constexpr core::Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace host
