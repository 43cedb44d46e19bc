#pragma once

namespace host {

class Texture;

// What draws the picture of each frame into the framebuffer. The host itself
// draws nothing (it runs headless); a window front end installs one with
// Rendering::setFrameDrawer. Both calls come once per rendered frame.
class FrameDrawer {
 public:
  virtual ~FrameDrawer() = default;
  // The scene as the cameras see it, before the cameras post-process it.
  virtual void drawScene(Texture& screen) = 0;
  // The user interface over the post-processed scene.
  virtual void drawOverlay(Texture& screen) = 0;
};

}  // namespace host
