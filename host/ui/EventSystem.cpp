#include "host/ui/EventSystem.hpp"

#include "host/ui/Button.hpp"

namespace host::ui {

void EventSystem::pointerClick(GameObject* target) {
  setSelectedGameObject(target);
  if (target == nullptr) return;
  if (Button* button = target->getComponent<Button>()) button->click();
}

}  // namespace host::ui
