/*
 * Recycles pixel vectors as a stack under a mutex: the buffer given back last is taken first.
 */
#include "frontend/record/PixelPool.hpp"

#include <utility>

namespace frontend::record {

std::vector<std::uint8_t> PixelPool::take() {
  std::lock_guard lock(mutex_);
  if (free_.empty()) return {};
  std::vector<std::uint8_t> pixels = std::move(free_.back());
  free_.pop_back();
  return pixels;
}

void PixelPool::give(std::vector<std::uint8_t> pixels) {
  // A vector without memory would only use up a place.
  if (pixels.capacity() == 0) return;
  std::lock_guard lock(mutex_);
  if (free_.size() < limit_) free_.push_back(std::move(pixels));
}

}  // namespace frontend::record
