#pragma once

#include <vector>

#include "host/core/Ref.hpp"
#include "host/core/Service.hpp"
#include "host/render/Texture.hpp"

namespace host {

class Camera;
class Component;
class FrameDrawer;

// The drawing of each frame, reached as world.service<Rendering>(). Once per
// frame, after the late stage and before the GUI pass, every enabled camera
// (in increasing depth, then in the order they were enabled) is drawn and
// post-processes the framebuffer: the live components of the camera's object
// get onRenderImage(source, destination) in their order on the object. A
// component that draws into the destination hands it on as the next one's
// source; one that draws nothing leaves the image as it was. The last image
// drawn ends up in the framebuffer. Nothing is copied when no component draws.
// A frame drawer, when one is installed, draws each camera's view before that
// camera post-processes it (handing the picture over only when the camera has
// components that may), so a later camera draws over an earlier one's
// post-processed picture, and the user interface after them all. In the first frame of a scene built
// with renderers, a scene that has enabled renderers but no enabled camera is
// named in a warning: nothing of its world would be drawn.
class Rendering : public Service {
 public:
  explicit Rendering(World& world) : Service(world) {}

  // Used by cameras while they are enabled.
  void add(Camera& camera);
  void remove(Camera& camera);

  // The first enabled camera on an active object tagged "MainCamera".
  Camera* mainCamera() const;
  std::vector<Camera*> cameras() const;

  void renderFrame() override;
  void sceneBuilt() override { cameraCheckDue_ = true; }

  // Installs (or, with nullptr, removes) the frame drawer; the caller keeps it alive.
  void setFrameDrawer(FrameDrawer* drawer) { drawer_ = drawer; }

 private:
  static std::vector<Component*> effectsOn(Camera& camera);
  void postProcessImageOf(Camera& camera);
  // Answers whether an effect drew into the screen.
  bool postProcess(const std::vector<Component*>& effects, Texture& screen);
  void warnOfAMissingCamera();

  std::vector<Ref<Camera>> cameras_;
  Texture scratch_{1, 1};
  FrameDrawer* drawer_ = nullptr;
  bool cameraCheckDue_ = false;
};

}  // namespace host
