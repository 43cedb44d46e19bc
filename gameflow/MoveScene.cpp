/*
 * Runs a chain when the player enters: the trigger starts the fade, the fade routine ends by
 * calling AdFunction, and that schedules ChangeLevel. The level index is stored at entry, without
 * waiting for the fade.
 */
#include "gameflow/MoveScene.hpp"

#include <algorithm>

#include "host/core/Time.hpp"
#include "host/physics/Collider.hpp"
#include "host/platform/Log.hpp"
#include "host/core/World.hpp"
#include "host/platform/Prefs.hpp"

namespace gameflow {

void MoveScene::onTriggerEnter(host::Collider& other) {
  if (!other.compareTag("Player")) return;
  fadeIn();
  host::Log::info("done");
  world().prefs().setInt("activelevel", levelIndex);
}

void MoveScene::fadeIn() {
  if (!uiElement) {
    host::Log::error("MoveScene on " + gameObject().name() + " has no overlay (uiElement) to fade");
    return;
  }
  startRoutine(FadeCanvasGroup(uiElement, uiElement->alpha(), 1.f, 2.f));
}

// Takes cg by value because the routine lives on across frames after fadeIn has returned.
host::Routine MoveScene::FadeCanvasGroup(host::Ref<host::ui::CanvasGroup> cg, float Start, float end,
                                         float lerptime) {
  const host::Time& clock = world().time();
  const float startTime = clock.time();
  for (;;) {
    // Measured from the start time, so lerptime must be above 0. With Start 0.2, end 1 and
    // lerptime 2, half a second gives progress 0.25 and alpha 0.4.
    const float progress = (clock.time() - startTime) / lerptime;
    if (!cg) co_return;  // the overlay went away with its scene
    cg->setAlpha(Start + (end - Start) * std::clamp(progress, 0.f, 1.f));
    // Tested after setAlpha, so a frame that overshoots still leaves the overlay at end.
    if (progress >= 1.f) {
      AdFunction();
      co_return;
    }
    co_await host::endOfFrame();
  }
}

void MoveScene::AdFunction() { invoke("ChangeLevel", 2.f); }

void MoveScene::ChangeLevel() { world().loadScene(loadlevel); }

const host::Operations& MoveScene::operations() const {
  static const host::OperationTable<MoveScene> table{{
      {"fadeIn", &MoveScene::fadeIn},
      {"ChangeLevel", &MoveScene::ChangeLevel},
      {"AdFunction", &MoveScene::AdFunction},
  }};
  return table;
}

}  // namespace gameflow
