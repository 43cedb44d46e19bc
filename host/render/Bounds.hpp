#pragma once

#include "core/Vec3.hpp"

namespace host {

// An axis-aligned box given by its centre and its half sizes.
struct Bounds {
  core::Vec3 center;
  core::Vec3 extents;

  static constexpr Bounds fromMinMax(const core::Vec3& min, const core::Vec3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  constexpr core::Vec3 min() const { return center - extents; }
  constexpr core::Vec3 max() const { return center + extents; }
  constexpr core::Vec3 size() const { return extents * 2.f; }

  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace host
