/*
 * Sets the fade trigger and starts a routine that sums unscaled frame times before loading the
 * scene.
 */
#include "host/packages/Fader.hpp"

#include "host/core/Time.hpp"
#include "host/core/World.hpp"

namespace host::packages {

void Fader::FadeIntoLevel(std::string_view name) {
  if (animator) animator->setTrigger("FadeOut");
  startRoutine(openAfterDelay(std::string(name)));
}

// Takes its own string because the coroutine can outlive the caller's view.
Routine Fader::openAfterDelay(std::string scene) {
  float waited = 0.f;
  while (waited < delay) {
    co_await nextFrame();
    waited += world().time().unscaledDeltaTime();
  }
  world().loadScene(scene);
}

}  // namespace host::packages
