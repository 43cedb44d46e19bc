#pragma once

#include <algorithm>
#include <cmath>

#include "core/Vec3.hpp"

namespace host::detail {

// Half of `size` in world units under the object's scale.
inline core::Vec3 scaledHalfExtents(const core::Vec3& size, const core::Vec3& scale) {
  return {std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f,
          std::abs(size.z * scale.z) * 0.5f};
}

// The largest of the scale's factors: what a round shape's radius grows with.
inline float largestFactor(const core::Vec3& scale) {
  return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

}  // namespace host::detail
