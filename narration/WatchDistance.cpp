/*
 * Measures the straight line between two positions: an offset of (3, 4, 12) gives 13, or 5 with
 * is2D.
 */
#include "narration/WatchDistance.hpp"

namespace Voxtale {

float watchDistance(const host::Transform& self, const host::GameObject& watched, bool is2D) {
  core::Vec3 offset = watched.transform().position() - self.position();
  if (is2D) offset.z = 0.f;
  return offset.magnitude();
}

}  // namespace Voxtale
