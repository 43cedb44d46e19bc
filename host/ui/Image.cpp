/*
 * Draws a sprite, a texture or a plain panel, and runs alpha fades on the object's canvas
 * renderer. A fade is only recorded when requested; update then advances it each frame until it
 * reaches its target. The tint colour is never changed by a fade.
 */
#include "host/ui/Image.hpp"

#include <algorithm>

#include "host/core/GameObject.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/ui/UiPainter.hpp"

namespace host::ui {
namespace {

// The largest rectangle of the picture's proportions centred in `rect`.
Rect fitted(const Rect& rect, float pictureWidth, float pictureHeight) {
  // A picture without area has no proportions to keep and would divide by zero below.
  if (pictureWidth <= 0.f || pictureHeight <= 0.f) return rect;
  // The tighter axis decides: a 200 by 100 picture in a 100 by 100 rectangle scales by 0.5 to 100
  // by 50, placed 25 down.
  const float scale = std::min(rect.width / pictureWidth, rect.height / pictureHeight);
  const float width = pictureWidth * scale;
  const float height = pictureHeight * scale;
  return {rect.x + (rect.width - width) / 2.f, rect.y + (rect.height - height) / 2.f, width, height};
}

}  // namespace

void Image::paint(UiPainter& painter, const Rect& rect) const {
  // The sprite wins when both are set.
  const Texture* picture = sprite ? sprite->texture().get() : texture.get();
  if (picture == nullptr) {
    painter.fill(rect, color);
    return;
  }
  const float width = static_cast<float>(picture->width());
  const float height = static_cast<float>(picture->height());
  const Rect source = sprite ? sprite->rect() : Rect{0.f, 0.f, width, height};
  const Rect uv{source.x / width, source.y / height, source.width / width, source.height / height};
  painter.picture(preserveAspect ? fitted(rect, source.width, source.height) : rect, *picture, uv, color);
}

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
    // Stops a running fade, which would otherwise overwrite this alpha at the next update.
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
  // Capped at 1 so a long frame cannot overshoot. Fading from 1 to 0 over 2 seconds, 0.5 elapsed
  // gives progress 0.25 and alpha 0.75.
  const float progress = std::min(fade_.elapsed / fade_.duration, 1.f);
  canvasRenderer().setAlpha(fade_.from + (fade_.to - fade_.from) * progress);
  if (progress >= 1.f) fade_.active = false;
}

}  // namespace host::ui
