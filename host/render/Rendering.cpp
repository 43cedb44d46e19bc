#include "host/render/Rendering.hpp"

#include <algorithm>
#include <utility>

#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Camera.hpp"
#include "host/render/FrameDrawer.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/RenderTexture.hpp"
#include "host/render/Renderer.hpp"

namespace host {
void Rendering::add(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.emplace_back(camera);
}

void Rendering::remove(Camera& camera) {
  std::erase_if(cameras_, [&](const Ref<Camera>& entry) { return !entry || entry.get() == &camera; });
}

std::vector<Camera*> Rendering::cameras() const {
  std::vector<Camera*> live;
  for (const Ref<Camera>& entry : cameras_) {
    if (entry && entry->isActiveAndEnabled()) live.push_back(entry.get());
  }
  std::stable_sort(live.begin(), live.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return live;
}

Camera* Rendering::mainCamera() const {
  for (const Ref<Camera>& entry : cameras_) {
    if (entry && entry->isActiveAndEnabled() && entry->compareTag(Camera::kMainCameraTag)) return entry.get();
  }
  return nullptr;
}

void Rendering::warnOfAMissingCamera() {
  if (!cameraCheckDue_) return;
  cameraCheckDue_ = false;
  if (!cameras().empty()) return;
  const auto renderers = world().findObjectsOfType<Renderer>();
  if (std::none_of(renderers.begin(), renderers.end(), [](const Renderer* r) { return r->isActiveAndEnabled(); }))
    return;
  Log::warning("Scene \"" + world().activeSceneName() +
               "\" has objects to draw but no camera: nothing of its world is drawn");
}

void Rendering::renderFrame() {
  warnOfAMissingCamera();
  const std::vector<Camera*> live = cameras();
  if (drawer_ != nullptr && live.empty()) drawer_->drawScene(nullptr);
  for (Camera* camera : live) {
    if (drawer_ != nullptr) drawer_->drawScene(camera);
    postProcessImageOf(*camera);
  }
  if (drawer_ != nullptr) drawer_->drawOverlay();
}

// The camera's effects work on the picture drawn so far, its own view last;
// a drawer hands it over only when there are effects, and takes it back only
// when one of them drew.
void Rendering::postProcessImageOf(Camera& camera) {
  const std::vector<Component*> effects = effectsOn(camera);
  if (effects.empty()) return;  // the framebuffer stays untouched
  Texture& screen = world().service<Framebuffer>().pixels();
  if (drawer_ != nullptr) drawer_->readScene(screen);
  if (postProcess(effects, screen) && drawer_ != nullptr) drawer_->replaceScene(screen);
}

std::vector<Component*> Rendering::effectsOn(Camera& camera) {
  // A hook may add components: walk a copy of the list (destroys wait for the
  // end of the frame, so every pointer stays valid). Only classes that
  // override onRenderImage count, so a camera carrying other behaviours (a
  // follower, a controller) costs no read-back of its picture.
  std::vector<Component*> effects;
  for (const auto& component : camera.gameObject().components()) {
    if (component.get() != &camera && component->rendersImage()) effects.push_back(component.get());
  }
  return effects;
}

bool Rendering::postProcess(const std::vector<Component*>& effects, Texture& screen) {
  if (scratch_.width() != screen.width() || scratch_.height() != screen.height())
    scratch_ = Texture(screen.width(), screen.height());
  RenderTexture onScreen(screen);
  RenderTexture offScreen(scratch_);
  RenderTexture* source = &onScreen;
  RenderTexture* destination = &offScreen;
  bool drawn = false;
  for (Component* effect : effects) {
    if (!effect->started() || !effect->isActiveAndEnabled()) continue;
    destination->resetWritten();
    world().call(hostKey(), *effect, "onRenderImage", [&] { effect->onRenderImage(*source, *destination); });
    if (!destination->written()) continue;
    std::swap(source, destination);
    drawn = true;
  }
  if (source == &offScreen) screen.copyPixelsFrom(scratch_);
  return drawn;
}

}  // namespace host
