/*
 * Keeps two pixel buffers per texture: edits go to one, and apply() copies them to the other under
 * a new revision.
 */
#include "host/render/Texture.hpp"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace host {
namespace {

// One atomic counter serves all textures, so concurrent calls still get different numbers; the
// first is 1.
std::uint64_t nextRevision() {
  static std::atomic<std::uint64_t> revisions{0};
  return ++revisions;
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      uploaded_(pixels_),
      revision_(nextRevision()) {}

void Texture::apply() {
  uploaded_ = pixels_;
  revision_ = nextRevision();
}

void Texture::fill(core::Rgba32 colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void Texture::copyPixelsFrom(const Texture& other) {
  if (other.width_ != width_ || other.height_ != height_)
    throw std::invalid_argument("texture pixels copied from a picture of another size");
  // Changes only the edited pixels, so uploaded_ and the revision stay as they were until apply().
  pixels_ = other.pixels_;
}

int Texture::indexOf(int x, int y) const {
  // Each axis is clamped separately: in a 4 x 3 picture, (5, -1) becomes (3, 0), index 3.
  return std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1);
}

}  // namespace host
