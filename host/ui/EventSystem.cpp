#include "host/ui/EventSystem.hpp"

#include "host/ui/Button.hpp"
#include "host/ui/EventTrigger.hpp"

namespace host::ui {

void EventSystem::pointerClick(GameObject* target) {
  setSelectedGameObject(target);
  if (target == nullptr) return;
  if (Button* button = target->getComponent<Button>()) button->click();
}

void EventSystem::pointerEnter(GameObject& target) {
  if (EventTrigger* trigger = target.getComponent<EventTrigger>()) trigger->pointerEnter();
}

}  // namespace host::ui
