#pragma once

#include "core/RgbaF.hpp"
#include "host/core/Component.hpp"

namespace behaviours::demo {

// Paints the whole framebuffer in one colour every frame, before the cameras
// post-process it: the picture the image effects work on when no window
// front end draws the scene.
class Backdrop : public host::Component {
 public:
  core::RgbaF colour{0.4f, 0.4f, 0.4f, 1.f};

  void update() override;
};

}  // namespace behaviours::demo
