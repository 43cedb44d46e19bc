#pragma once

#include "core/Rgba32.hpp"
#include "host/render/Texture.hpp"

namespace host {

// A render target handed to image post-processing: it draws into a texture
// owned elsewhere (the framebuffer or a camera's scratch image) and notes
// whether anything was drawn into it since the last reset.
class RenderTexture {
 public:
  explicit RenderTexture(Texture& target) : target_(&target) {}

  int width() const { return target_->width(); }
  int height() const { return target_->height(); }
  core::Rgba32 getPixel(int x, int y) const { return target_->getPixel(x, y); }
  void setPixel(int x, int y, core::Rgba32 colour) {
    target_->setPixel(x, y, colour);
    written_ = true;
  }

  bool written() const { return written_; }
  void resetWritten() { written_ = false; }
  const Texture& texture() const { return *target_; }

 private:
  Texture* target_;
  bool written_ = false;
};

}  // namespace host
