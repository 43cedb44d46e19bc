/*
 * Logs what a player would see by polling other components' state instead of receiving events from
 * them. The start records the pause flag and begins a routine that describes the scene one frame
 * later; each update then compares the flag and the exit's fade with the remembered values and
 * logs only a change. Objects are found by name, so the scene builders have to keep the names
 * Levels, FadeImage and Overlay.
 */
#include "content/GameFlowTimeline.hpp"

#include <string>

#include "gameflow/ContinueGame.hpp"
#include "gameflow/PauseMenu.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/platform/Prefs.hpp"
#include "host/ui/Button.hpp"
#include "host/ui/CanvasGroup.hpp"
#include "host/ui/Image.hpp"

namespace content {

// Records the flag first, so a scene that opens paused is mentioned in its description and not
// logged by update as a change.
void GameFlowTimeline::start() {
  paused_ = gameflow::PauseMenu::GameIsPaused;
  startRoutine(describeOnceSettled());
}

// The menu unlocks its level buttons in its first frame: describe it after that.
host::Routine GameFlowTimeline::describeOnceSettled() {
  co_await host::nextFrame();
  std::string seen = world().find("Levels") != nullptr ? mainMenu()
                                                       : world().activeSceneName() + ": the player sets off for the exit";
  if (paused_) seen += "; paused until the pause button is pressed";
  host::Log::info("Sees: " + seen);
}

std::string GameFlowTimeline::mainMenu() const {
  int open = 0, levels = 0;
  if (const host::GameObject* buttons = world().find("Levels")) {
    for (const host::GameObject* level : buttons->children()) {
      const auto* button = level->getComponent<host::ui::Button>();
      if (button == nullptr) continue;
      ++levels;
      if (button->interactable()) ++open;
    }
  }
  const int reached = world().prefs().getInt("activelevel", 0);
  return "the main menu with " + std::to_string(open) + " of " + std::to_string(levels) +
         " levels open; Continue opens " + gameflow::ContinueGame::sceneForLevel(reached);
}

float GameFlowTimeline::exitFade() const {
  for (const char* name : {"FadeImage", "Overlay"}) {
    const host::GameObject* fade = world().find(name);
    auto* image = fade != nullptr ? fade->getComponent<host::ui::Image>() : nullptr;
    if (image == nullptr) continue;
    float alpha = image->canvasRenderer().alpha();
    // The group's alpha scales the image's own: 1 * 0.25 gives 0.25.
    if (const auto* group = fade->getComponent<host::ui::CanvasGroup>()) alpha *= group->alpha();
    return alpha;
  }
  return 0.f;
}

void GameFlowTimeline::update() {
  if (gameflow::PauseMenu::GameIsPaused != paused_) {
    paused_ = gameflow::PauseMenu::GameIsPaused;
    host::Log::info(paused_ ? "Paused: the pause panel is open" : "Resumed");
  }
  const bool fading = exitFade() > 0.f;
  // Logs only the step from clear to fading; a return to 0 arms it again.
  if (fading && !fading_) host::Log::info("The player is at the exit; the screen fades out");
  fading_ = fading;
}

}  // namespace content
