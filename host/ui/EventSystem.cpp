#include "host/ui/EventSystem.hpp"

#include <utility>

#include "host/core/World.hpp"
#include "host/input/Input.hpp"
#include "host/platform/Log.hpp"
#include "host/ui/CanvasGroup.hpp"
#include "host/ui/EventTrigger.hpp"
#include "host/ui/Selectable.hpp"

namespace host::ui {
namespace {

Selectable* widgetAtOrAbove(GameObject& target) {
  for (GameObject* at = &target; at != nullptr; at = at->parent()) {
    if (Selectable* widget = at->getComponent<Selectable>()) return widget;
  }
  return nullptr;
}

}  // namespace

Selectable* EventSystem::selectedWidget() const {
  GameObject* selected = selected_.get();
  return selected != nullptr ? selected->getComponent<Selectable>() : nullptr;
}

void EventSystem::setSelectedGameObject(GameObject* selected) {
  if (selected == selected_.get()) return;
  Selectable* previous = selectedWidget();
  selected_.reset(selected);
  if (previous != nullptr) previous->onDeselect();
}

void EventSystem::pointerClick(GameObject* target) {
  if (target != nullptr && !CanvasGroup::allowRaycastHits(*target)) target = nullptr;
  Selectable* widget = target != nullptr ? widgetAtOrAbove(*target) : nullptr;
  if (widget != nullptr && !widget->acceptsActions()) {
    setSelectedGameObject(nullptr);
    return;
  }
  setSelectedGameObject(widget != nullptr ? &widget->gameObject() : target);
  if (widget != nullptr) widget->onPointerClick();
}

void EventSystem::pointerEnter(GameObject& target) {
  if (EventTrigger* trigger = target.getComponent<EventTrigger>()) trigger->pointerEnter();
}

void EventSystem::deliverClick(std::string_view objectName) {
  GameObject* target = world().find(objectName);
  if (target == nullptr) {
    Log::warning("Pointer click on \"" + std::string(objectName) +
                 "\" hit nothing: no active object has that name");
    return;
  }
  pointerClick(target);
}

void EventSystem::deliverMoves(Selectable& widget) const {
  static constexpr std::pair<std::string_view, MoveDirection> kArrows[] = {{"LeftArrow", MoveDirection::Left},
                                                                           {"RightArrow", MoveDirection::Right},
                                                                           {"UpArrow", MoveDirection::Up},
                                                                           {"DownArrow", MoveDirection::Down}};
  const Input& input = world().input();
  for (const auto& [key, direction] : kArrows) {
    if (input.getKeyDown(key)) widget.onMove(direction);
  }
}

bool EventSystem::servesTheScene() const {
  for (const EventSystem* candidate : world().findObjectsOfType<EventSystem>()) {
    if (candidate->isActiveAndEnabled()) return candidate == this;
  }
  return false;
}

void EventSystem::update() {
  if (!servesTheScene()) return;
  const Input& input = world().input();
  for (const std::string& name : input.widgetClicks()) deliverClick(name);
  if (!input.inputString().empty()) {
    if (Selectable* widget = selectedWidget()) widget->onTextTyped(input.inputString());
  }
  if (Selectable* widget = selectedWidget()) deliverMoves(*widget);
  if (input.getButtonDown(submitButton)) {
    if (Selectable* widget = selectedWidget()) widget->onSubmit();
  }
}

}  // namespace host::ui
