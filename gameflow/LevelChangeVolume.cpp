/*
 * Reacts to a collider tagged "Player" by starting the image fade and scheduling the scene load on
 * its own timer. The load does not wait for the fade, so without an image the level still changes.
 */
#include "gameflow/LevelChangeVolume.hpp"

#include "host/physics/Collider.hpp"
#include "host/platform/Log.hpp"
#include "host/core/World.hpp"

namespace gameflow {

void levelChanger::onTriggerEnter(host::Collider& other) {
  if (!other.compareTag("Player")) return;
  if (fadeimg) fadeimg->canvasRenderer().setAlpha(0.f);
  fadeIn();
  // The string names the method, so a rename must reach it and the operations table too.
  invoke("changeLevel", 3.f);
  host::Log::info("works");
}

void levelChanger::fadeIn() {
  if (!fadeimg) {
    host::Log::error("levelChanger on " + gameObject().name() + " has no image (fadeimg) to fade");
    return;
  }
  fadeimg->crossFadeAlpha(1.f, 2.f, false);
}

void levelChanger::changeLevel() { world().loadScene(s); }

const host::Operations& levelChanger::operations() const {
  static const host::OperationTable<levelChanger> table{{
      {"fadeIn", &levelChanger::fadeIn},
      {"changeLevel", &levelChanger::changeLevel},
  }};
  return table;
}

}  // namespace gameflow
