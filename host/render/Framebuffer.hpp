#pragma once

#include "core/RgbaF.hpp"
#include "host/core/Service.hpp"
#include "host/render/Texture.hpp"

namespace host {

// The picture on screen, as wide and high as the screen. What draws into it
// writes its pixels; screen capture reads them. Reached as world.service<Framebuffer>().
class Framebuffer : public Service {
 public:
  explicit Framebuffer(World& world);

  // The pixels, resized (and cleared) when the screen size has changed.
  Texture& pixels();
  void clear(const core::RgbaF& colour);

 private:
  Texture pixels_;
  core::RgbaF clearColour_ = core::RgbaF::black();
};

}  // namespace host
