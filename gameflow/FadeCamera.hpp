#pragma once

#include <memory>

#include "host/animation/AnimationCurve.hpp"
#include "host/core/Component.hpp"
#include "host/render/Texture.hpp"

namespace gameflow {

// A fade from black at the start of a scene, drawn over the whole screen in
// the immediate-mode GUI with the alpha of FadeCurve over the seconds of fade
// elapsed. Each GUI pass advances the fade and draws the alpha of the pass
// before. The Escape key quits the application.
class FadeCamera : public host::Component {
 public:
  static host::AnimationCurve defaultCurve();

  host::AnimationCurve FadeCurve = defaultCurve();
  float _alpha = 1.f;
  std::unique_ptr<host::Texture> _texture;
  bool _done = false;
  float _time = 0.f;

  void update() override;
  void onGUI() override;

  // Both start the fade again from black.
  void RedoFade();
  void Reset();

  const host::Operations& operations() const override;
};

}  // namespace gameflow
