/*
 * Registers a click listener when the object has a Button; the click deactivates the object first
 * and then starts loading sceneToLoad.
 */
#include "gameflow/LoadSceneButton.hpp"

#include "gameflow/ProgressLoading.hpp"
#include "host/core/GameObject.hpp"
#include "host/ui/Button.hpp"

namespace gameflow {

void LoadSceneButton::awake() {
  if (auto* button = gameObject().getComponent<host::ui::Button>()) {
    button->addClickListener(*this, &LoadSceneButton::LoadScene);
  }
}

void LoadSceneButton::LoadScene() {
  gameObject().setActive(false);
  loadWithProgress(*this, sceneToLoad);
}

}  // namespace gameflow
