/*
 * Covers the screen with a stretched black texture whose alpha follows a curve over summed frame
 * time. onGUI carries the whole fade and stops once _done is set; RedoFade puts the three state
 * fields back so that the next pass starts over.
 */
#include "gameflow/FadeCamera.hpp"

#include "core/RgbaF.hpp"
#include "host/core/Time.hpp"
#include "host/platform/Application.hpp"
#include "host/render/Gui.hpp"
#include "host/render/Screen.hpp"
#include "host/core/World.hpp"
#include "host/packages/TouchInput.hpp"

namespace gameflow {

// Alpha goes from 1 at time 0 through 0.7 at 0.6 to 0 at 1, so the default fade takes one second.
host::AnimationCurve FadeCamera::defaultCurve() {
  return {{0.f, 1.f, 0.f, 0.f}, {0.6f, 0.7f, -1.8f, -1.2f}, {1.f, 0.f, 0.f, 0.f}};
}

void FadeCamera::update() {
  if (host::packages::TouchInput::getKeyDown(host::packages::KeyCode::Escape)) world().application().quit();
}

void FadeCamera::onGUI() {
  if (_done) return;
  if (!_texture) _texture = std::make_unique<host::Texture>(1, 1);
  _texture->setPixel(0, 0, core::toRgba32(core::RgbaF{0.f, 0.f, 0.f, _alpha}));
  _texture->apply();
  _time += world().time().deltaTime();
  _alpha = FadeCurve.evaluate(_time);
  const host::Screen& screen = world().service<host::Screen>();
  const host::Rect wholeScreen{0.f, 0.f, static_cast<float>(screen.width()),
                               static_cast<float>(screen.height())};
  world().service<host::Gui>().drawTexture(wholeScreen, *_texture);
  // Tested after the draw, so the next pass is the first to draw nothing. A curve that never comes
  // down to 0 keeps the overlay drawing.
  if (_alpha <= 0.f) _done = true;
}

void FadeCamera::RedoFade() {
  _done = false;
  _alpha = 1.f;
  _time = 0.f;
}

void FadeCamera::Reset() { RedoFade(); }

const host::Operations& FadeCamera::operations() const {
  static const host::OperationTable<FadeCamera> table{{
      {"RedoFade", &FadeCamera::RedoFade},
      {"Reset", &FadeCamera::Reset},
  }};
  return table;
}

}  // namespace gameflow
