/*
 * Compares the event system's selection with the remembered one on every update: a new selection
 * is remembered, a lost one is replaced by the remembered object. start and update do nothing
 * without an event system.
 */
#include "gameflow/MainMenu_KeyboardController.hpp"

#include "host/core/MissingReference.hpp"

namespace gameflow {

bool MainMenu_KeyboardController::requireEventSystem() {
  return host::requireReferences(*this, "MainMenu_KeyboardController", {{"event system", bool(eventSystem)}});
}

void MainMenu_KeyboardController::start() {
  if (!requireEventSystem()) return;
  currentSelectedGameobject = eventSystem->currentSelectedGameObject();
}

void MainMenu_KeyboardController::update() {
  if (!requireEventSystem()) return;
  host::GameObject* selected = eventSystem->currentSelectedGameObject();
  // Two nulls also end here, so a null selection further down means there is an object to restore.
  if (selected == currentSelectedGameobject.get()) return;
  if (selected == nullptr) {
    eventSystem->setSelectedGameObject(currentSelectedGameobject.get());
  } else {
    currentSelectedGameobject = selected;
  }
}

void MainMenu_KeyboardController::SetNextSelectedGameobject(host::GameObject* next) {
  if (next == nullptr) return;
  // Remembered even without an event system.
  currentSelectedGameobject = next;
  if (eventSystem) eventSystem->setSelectedGameObject(next);
}

}  // namespace gameflow
