#include "gameflow/MainMenu_KeyboardController.hpp"

#include "host/platform/Log.hpp"

namespace gameflow {

bool MainMenu_KeyboardController::requireEventSystem() {
  if (eventSystem) return true;
  host::Log::warning("MainMenu_KeyboardController on " + gameObject().name() + " has no event system");
  setEnabled(false);
  return false;
}

void MainMenu_KeyboardController::start() {
  if (!requireEventSystem()) return;
  currentSelectedGameobject = eventSystem->currentSelectedGameObject();
}

void MainMenu_KeyboardController::update() {
  if (!requireEventSystem()) return;
  host::GameObject* selected = eventSystem->currentSelectedGameObject();
  if (selected == currentSelectedGameobject.get()) return;
  if (selected == nullptr) {
    eventSystem->setSelectedGameObject(currentSelectedGameobject.get());
  } else {
    currentSelectedGameobject = selected;
  }
}

void MainMenu_KeyboardController::SetNextSelectedGameobject(host::GameObject* next) {
  if (next == nullptr) return;
  currentSelectedGameobject = next;
  if (eventSystem) eventSystem->setSelectedGameObject(next);
}

}  // namespace gameflow
