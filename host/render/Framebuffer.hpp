#pragma once

#include <functional>

#include "core/RgbaF.hpp"
#include "host/core/Service.hpp"
#include "host/render/Texture.hpp"

namespace host {

// The picture on screen, as wide and high as the screen. What draws into it
// writes its pixels; screen captures read them through capture(). Reached as
// world.service<Framebuffer>().
class Framebuffer : public Service {
 public:
  explicit Framebuffer(World& world);

  // The pixels, resized (and cleared) when the screen size has changed.
  Texture& pixels();
  void clear(const core::RgbaF& colour);

  // The picture a capture (a screenshot, a slot's thumbnail) takes. A front
  // end that draws only the frames the game captures sets a capture drawer,
  // which draws the frame into the pixels first; otherwise they are the last
  // frame drawn.
  const Texture& capture();
  void setCaptureDrawer(std::function<void(Texture&)> drawer) { captureDrawer_ = std::move(drawer); }

 private:
  std::function<void(Texture&)> captureDrawer_;
  Texture pixels_;
  core::RgbaF clearColour_ = core::RgbaF::black();
};

}  // namespace host
