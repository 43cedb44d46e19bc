#pragma once

#include <memory>

#include "core/RgbaF.hpp"
#include "host/core/Ref.hpp"
#include "host/render/Sprite.hpp"
#include "host/ui/CanvasRenderer.hpp"
#include "host/ui/Graphic.hpp"

namespace host::ui {

// A widget that shows a picture: a sprite, or a whole texture (a raw image, such
// as a slot's thumbnail), tinted by its colour; with neither, a panel of its
// colour. It draws through the canvas renderer of its object, which it adds
// when the object has none.
class Image : public Graphic {
 public:
  std::shared_ptr<const Sprite> sprite;
  std::shared_ptr<const Texture> texture;
  core::RgbaF color = core::RgbaF::white();
  // The picture keeps its proportions, centred in the rectangle.
  bool preserveAspect = false;

  void paint(UiPainter& painter, const Rect& rect) const override;

  void awake() override;
  void update() override;

  // The canvas renderer it draws through; one is added to its object when it
  // has none, so an image not yet awake (on an inactive object) has one too.
  CanvasRenderer& canvasRenderer();

  // Fades the canvas renderer's alpha from its current value to `alpha` over
  // `duration` seconds, of scaled time unless `ignoreTimeScale`; a duration of
  // 0 or less sets it at once. A new fade replaces one under way.
  void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  bool fading() const { return fade_.active; }

 private:
  struct Fade {
    bool active = false;
    float from = 0.f;
    float to = 0.f;
    float duration = 0.f;
    float elapsed = 0.f;
    bool ignoreTimeScale = false;
  };

  Ref<CanvasRenderer> renderer_;
  Fade fade_;
};

}  // namespace host::ui
