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
  stopRoutine(fade_);
  fade_ = {};
  CanvasRenderer& target = canvasRenderer();
  if (duration <= 0.f || !gameObject().activeInHierarchy()) {
    target.setAlpha(alpha);
    return;
  }
  fade_ = startRoutine(fade(target.alpha(), alpha, duration, ignoreTimeScale));
}

Routine Image::fade(float from, float to, float duration, bool ignoreTimeScale) {
  for (float elapsed = 0.f; elapsed < duration;) {
    co_await nextFrame();
    const Time& time = world().time();
    elapsed += ignoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime();
    canvasRenderer().setAlpha(from + (to - from) * std::min(elapsed / duration, 1.f));
  }
}

}  // namespace host::ui
