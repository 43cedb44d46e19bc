/*
 * Sets the animator's trigger on a pointer press and loads no scene itself; with no animator
 * wired, each press only logs an error.
 */
#include "gameflow/LevelChanger.hpp"

#include "host/core/GameObject.hpp"
#include "host/platform/Log.hpp"
#include "host/packages/TouchInput.hpp"

namespace gameflow {

void LevelChanger::update() {
  if (host::packages::TouchInput::getMouseButtonDown(0)) FadeToLevel(0);
}

void LevelChanger::FadeToLevel(int /*levelIndex*/) {
  if (!animator) {
    host::Log::error("LevelChanger on " + gameObject().name() + " has no animation controller to fade out");
    return;
  }
  animator->setTrigger("FadeOut");
}

}  // namespace gameflow
