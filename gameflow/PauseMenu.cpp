/*
 * Toggles pause on a press of the virtual button. Pause and Resume each set the panel, the time
 * scale and GameIsPaused together, and code that changes one of them must keep the three in step.
 * The flag is static, so all instances share it.
 */
#include "gameflow/PauseMenu.hpp"

#include "host/core/StaticState.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/packages/TouchInput.hpp"
#include "host/platform/Application.hpp"

namespace gameflow {

bool PauseMenu::GameIsPaused = false;

namespace {
const host::StaticReset pauseReset(PauseMenu::GameIsPaused);
}  // namespace

void PauseMenu::update() {
  if (!host::packages::TouchInput::getButtonDown("pauseButton")) return;
  if (GameIsPaused) {
    Resume();
  } else {
    Pause();
  }
}

// The panel is optional: without one the game still pauses and resumes.
void PauseMenu::showPanel(bool shown) {
  if (pauseMenuUI) pauseMenuUI->setActive(shown);
}

void PauseMenu::Pause() {
  showPanel(true);
  world().time().setTimeScale(0.f);
  GameIsPaused = true;
}

void PauseMenu::Resume() {
  showPanel(false);
  // Goes to 1 whatever the scale was before Pause.
  world().time().setTimeScale(1.f);
  GameIsPaused = false;
}

void PauseMenu::LoadMainMenu() { world().loadScene(0); }

void PauseMenu::quit() { world().application().quit(); }

const host::Operations& PauseMenu::operations() const {
  static const host::OperationTable<PauseMenu> table{{
      {"Resume", &PauseMenu::Resume},
      {"Pause", &PauseMenu::Pause},
      {"LoadMainMenu", &PauseMenu::LoadMainMenu},
      {"quit", &PauseMenu::quit},
  }};
  return table;
}

}  // namespace gameflow
