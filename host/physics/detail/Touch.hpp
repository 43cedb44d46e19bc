#pragma once

#include <algorithm>
#include <cstdint>

namespace host::detail {

// Two colliders of different objects touching after a step (3D or 2D): the
// contact seen from `first` (the one that joined the physics earlier).
template <class ColliderType, class Vector>
struct Touch {
  ColliderType* first = nullptr;
  ColliderType* second = nullptr;
  bool trigger = false;
  // Where they touch, on the second's surface, and the normal there, pointing towards the first.
  Vector point{};
  Vector normal{};
  // The first's velocity minus the second's, as they met.
  Vector relativeVelocity{};
  // Names the pair for as long as both colliders take part.
  std::uint64_t key = 0;
};

// The key of the pair of colliders that joined the physics as `a` and `b` (either order).
inline std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
  return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
}

}  // namespace host::detail
