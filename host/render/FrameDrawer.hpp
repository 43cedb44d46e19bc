#pragma once

namespace host {

class Camera;
class Texture;

// What draws the picture of each frame. The host itself draws nothing (it runs
// headless); a window front end installs one with Rendering::setFrameDrawer.
// In a rendered frame, for each enabled camera in increasing depth: drawScene
// with that camera, then, only when the camera has components that may
// post-process the picture, readScene into the framebuffer and, when they
// changed it, replaceScene with the result. A frame without a camera gets one
// drawScene without one. Then drawOverlay.
class FrameDrawer {
 public:
  virtual ~FrameDrawer() = default;
  // The scene as `camera` sees it, painted in its viewport over what the
  // cameras before it drew; without a camera (nullptr), the default sky.
  virtual void drawScene(const Camera* camera) = 0;
  // Puts the drawn scene into `screen`, for post-processing to read.
  virtual void readScene(Texture& screen) = 0;
  // The post-processed `screen` takes the place of the drawn scene.
  virtual void replaceScene(const Texture& screen) = 0;
  // The user interface over the post-processed scene.
  virtual void drawOverlay() = 0;
};

}  // namespace host
