#include "host/ui/Image.hpp"

#include <algorithm>

#include "host/core/GameObject.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"

namespace host::ui {

void Image::awake() { canvasRenderer(); }

CanvasRenderer& Image::canvasRenderer() {
  if (!renderer_) {
    CanvasRenderer* existing = gameObject().getComponent<CanvasRenderer>();
    renderer_ = existing != nullptr ? existing : &gameObject().addComponent<CanvasRenderer>();
  }
  return *renderer_;
}

void Image::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CanvasRenderer& target = canvasRenderer();
  if (duration <= 0.f) {
    fade_.active = false;
    target.setAlpha(alpha);
    return;
  }
  fade_ = {true, target.alpha(), alpha, duration, 0.f, ignoreTimeScale};
}

void Image::update() {
  if (!fade_.active) return;
  const Time& time = world().time();
  fade_.elapsed += fade_.ignoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime();
  const float progress = std::min(fade_.elapsed / fade_.duration, 1.f);
  canvasRenderer().setAlpha(fade_.from + (fade_.to - fade_.from) * progress);
  if (progress >= 1.f) fade_.active = false;
}

}  // namespace host::ui
