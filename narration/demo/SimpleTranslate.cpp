/*
 * Computes each position from the start captured in awake and the elapsed time, so rounding does
 * not build up over frames.
 */
#include "narration/demo/SimpleTranslate.hpp"

#include <algorithm>

#include "host/core/Time.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"

namespace Voxtale {

namespace {

constexpr float shortestDuration = 0.5f;

}  // namespace

void SimpleTranslate::awake() {
  active = false;
  timer = 0.f;
  startPos = transform().position();
  if (duration <= 0.f) duration = shortestDuration;
}

void SimpleTranslate::update() {
  if (!active) return;
  timer += world().time().deltaTime();
  // With a duration of 0.5, a timer of 0.6 gives 1, not 1.2.
  const float t = std::min(timer / duration, 1.f);
  transform().setPosition(startPos + moveBy * t);
  if (t >= 1.f) setEnabled(false);
}

}  // namespace Voxtale
