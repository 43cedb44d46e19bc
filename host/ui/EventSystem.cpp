/*
 * Turns a frame's input into calls on widgets. update() takes the pointer's movement first, then
 * its button, the wheel, clicks by name, typed text, arrow and cancel keys, and finally submit.
 * hovered_, pressed_ and selected_ carry the state from one update to the next. Hit tests use
 * targets_, the places recorded by a canvas drawing, which is dropped at every serving update and
 * made again on first need.
 */
#include "host/ui/EventSystem.hpp"

#include <algorithm>
#include <utility>

#include "host/core/World.hpp"
#include "host/input/Input.hpp"
#include "host/platform/Log.hpp"
#include "host/ui/Canvas.hpp"
#include "host/ui/CanvasGroup.hpp"
#include "host/ui/EventTrigger.hpp"
#include "host/ui/Selectable.hpp"
#include "host/ui/UiDrawList.hpp"

namespace host::ui {
namespace {

constexpr int kPointerButton = 0;

// The nearest widget wins: a click on a label inside a button finds the button.
Selectable* widgetAtOrAbove(GameObject* target) {
  for (GameObject* at = target; at != nullptr; at = at->parent()) {
    if (Selectable* widget = at->getComponent<Selectable>()) return widget;
  }
  return nullptr;
}

bool isAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
  for (const GameObject* at = object; at != nullptr; at = at->parent()) {
    if (at == ancestor) return true;
  }
  return false;
}

// Tells `object` and its ancestors, up to (not including) those that also hold `other`, that the pointer came or left.
void tellPointerChain(GameObject* object, const GameObject* other, bool entered) {
  // Shared ancestors hear nothing. When the pointer goes from one label to another inside the same
  // button, the loop stops at the button, which therefore sees neither an exit nor an enter.
  for (GameObject* at = object; at != nullptr && !isAncestorOrSelf(at, other); at = at->parent()) {
    if (Selectable* widget = at->getComponent<Selectable>()) widget->setPointerInside(entered);
    if (EventTrigger* trigger = at->getComponent<EventTrigger>()) entered ? trigger->pointerEnter() : trigger->pointerExit();
  }
}

}  // namespace

Selectable* EventSystem::selectedWidget() const {
  GameObject* selected = selected_.get();
  return selected != nullptr ? selected->getComponent<Selectable>() : nullptr;
}

void EventSystem::setSelectedGameObject(GameObject* selected) {
  if (selected == selected_.get()) return;
  // Looked up before selected_ changes, as the old widget could not be found from it afterwards.
  Selectable* previous = selectedWidget();
  // Changed before either widget is told, so a handler that asks for the selection gets the new
  // one.
  selected_.reset(selected);
  if (Selectable* now = selectedWidget()) now->setSelected(true);
  if (previous != nullptr) {
    previous->setSelected(false);
    previous->onDeselect();
  }
}

Selectable* EventSystem::selectFor(GameObject* target) {
  // A target that lets the pointer through counts as no target at all, which also clears the
  // selection below.
  if (target != nullptr && !CanvasGroup::allowRaycastHits(*target)) target = nullptr;
  Selectable* widget = widgetAtOrAbove(target);
  // The nearest widget refusing actions ends the matter: the selection is cleared and no widget
  // further up is tried.
  if (widget != nullptr && !widget->acceptsActions()) {
    setSelectedGameObject(nullptr);
    return nullptr;
  }
  // Without a widget on the way up, the plain object itself becomes the selection.
  setSelectedGameObject(widget != nullptr ? &widget->gameObject() : target);
  return widget;
}

void EventSystem::pointerClick(GameObject* target) {
  if (Selectable* widget = selectFor(target)) widget->onPointerClick();
}

void EventSystem::pointerEnter(GameObject& target) {
  if (EventTrigger* trigger = target.getComponent<EventTrigger>()) trigger->pointerEnter();
}

const std::vector<PointerTarget>& EventSystem::targets() {
  if (!targets_) {
    // Only the targets are wanted here; what is painted onto this list is thrown away.
    UiDrawList scratch;
    targets_ = drawCanvases(world(), scratch);
  }
  return *targets_;
}

std::optional<Rect> EventSystem::drawnRect(const GameObject& object) {
  for (const PointerTarget& target : targets()) {
    if (target.object.get() == &object) return target.rect;
  }
  return std::nullopt;
}

void EventSystem::hover(GameObject* target) {
  GameObject* previous = hovered_.get();
  if (target == previous) return;
  // Updated before the widgets are told. The old chain then hears its exits before the new chain
  // hears its enters.
  hovered_.reset(target);
  tellPointerChain(previous, target, false);
  tellPointerChain(target, previous, true);
}

void EventSystem::moveTo(core::Vec2 point) {
  pointer_ = point;
  hover(hitAt(targets(), point.x, point.y));
}

void EventSystem::deliverClick(std::string_view objectName) {
  GameObject* target = world().find(objectName);
  if (target == nullptr) {
    Log::warning("Pointer click on \"" + std::string(objectName) +
                 "\" hit nothing: no active object has that name");
    return;
  }
  const std::optional<Rect> drawn = drawnRect(*target);
  if (!drawn) {
    // An object that has no target in the drawing is clicked directly, without moving the pointer.
    pointerClick(target);
    return;
  }
  // Aims at the middle of the drawn rectangle and clicks whatever is frontmost there, so an object
  // lying over the named one receives the click in its place.
  moveTo({drawn->x + drawn->width / 2.f, drawn->y + drawn->height / 2.f});
  pointerClick(hovered_.get());
}

void EventSystem::followPointerButton() {
  const Input& input = world().input();
  if (input.getMouseButtonDown(kPointerButton)) {
    Selectable* widget = selectFor(hovered_.get());
    // Also set when there is no widget, which drops any press left over from before.
    pressed_.reset(widget);
    if (widget != nullptr) {
      widget->setPointerDown(true);
      // The drawn rectangle is that of the widget's own object; an empty one is passed if that
      // object is not among the targets.
      widget->onPointerDown({pointer_.x, pointer_.y, drawnRect(widget->gameObject()).value_or(Rect{})});
    }
  }
  Selectable* pressed = pressed_.get();
  if (pressed == nullptr) return;
  // The update in which the button goes down does not count as a drag.
  if (input.getMouseButton(kPointerButton) && !input.getMouseButtonDown(kPointerButton)) {
    pressed->onDrag({pointer_.x, pointer_.y, drawnRect(pressed->gameObject()).value_or(Rect{})});
  }
  if (input.getMouseButtonUp(kPointerButton)) {
    pressed->setPointerDown(false);
    pressed_.reset();
    // A click needs the release over the widget that was pressed; sliding off before letting go
    // cancels it. A press and release within one update still makes a click.
    if (widgetAtOrAbove(hovered_.get()) == pressed) pressed->onPointerClick();
  }
}

void EventSystem::scrollAt(float notches) const {
  for (GameObject* at = hovered_.get(); at != nullptr; at = at->parent()) {
    Selectable* widget = at->getComponent<Selectable>();
    // The first widget that takes the scroll ends the climb; one that answers false leaves it to
    // its ancestors.
    if (widget != nullptr && widget->onScroll(notches)) return;
  }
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
  if (input.getKeyDown("Escape")) widget.onCancel();
}

bool EventSystem::servesTheScene() const {
  // The systems are listed again only when the hierarchy version changes, while their active state
  // is asked on every call below.
  if (systemsListed_ != world().hierarchyVersion()) {
    systems_ = world().findObjectsOfType<EventSystem>();
    systemsListed_ = world().hierarchyVersion();
  }
  for (const EventSystem* candidate : systems_) {
    // The first active and enabled system in the list serves, and the others do nothing in their
    // update.
    if (candidate->isActiveAndEnabled()) return candidate == this;
  }
  return false;
}

void EventSystem::update() {
  if (!servesTheScene()) return;
  targets_.reset();
  const Input& input = world().input();
  const core::Vec2 fed = input.mousePosition();
  // Moves the pointer only when the input's position differs from the last one seen. A pointer
  // that deliverClick() placed on a widget therefore stays there until the input moves.
  if (!seenInputPointer_ || seenInputPointer_->x != fed.x || seenInputPointer_->y != fed.y) {
    seenInputPointer_ = fed;
    // The input counts y from the bottom and the targets from the top: on a screen 1080 high, 200
    // becomes 880.
    moveTo({fed.x, Canvas::screenRect(world()).height - fed.y});
  }
  followPointerButton();
  if (const float notches = input.getAxis("Mouse ScrollWheel"); notches != 0.f) scrollAt(notches);
  for (const std::string& name : input.widgetClicks()) {
    deliverClick(name);
    targets_.reset();  // a click may open or close what is drawn
  }
  if (!input.inputString().empty()) {
    if (Selectable* widget = selectedWidget()) widget->onTextTyped(input.inputString());
  }
  // The selected widget is asked for afresh at each step, because the step before may have changed
  // the selection.
  if (Selectable* widget = selectedWidget()) deliverMoves(*widget);
  if (input.getButtonDown(submitButton)) {
    if (Selectable* widget = selectedWidget()) widget->onSubmit();
  }
}

}  // namespace host::ui
