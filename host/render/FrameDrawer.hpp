#pragma once

namespace host {

class Texture;

// What draws the picture of each frame. The host itself draws nothing (it runs
// headless); a window front end installs one with Rendering::setFrameDrawer.
// In a rendered frame: drawScene, then, only when a camera has components that
// may post-process the picture, readScene into the framebuffer and, when they
// changed it, replaceScene with the result; then drawOverlay.
class FrameDrawer {
 public:
  virtual ~FrameDrawer() = default;
  // The scene as the cameras see it, before the cameras post-process it.
  virtual void drawScene() = 0;
  // Puts the drawn scene into `screen`, for post-processing to read.
  virtual void readScene(Texture& screen) = 0;
  // The post-processed `screen` takes the place of the drawn scene.
  virtual void replaceScene(const Texture& screen) = 0;
  // The user interface over the post-processed scene.
  virtual void drawOverlay() = 0;
};

}  // namespace host
