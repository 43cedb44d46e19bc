#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Vec2.hpp"
#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/CanvasDrawing.hpp"

namespace host::ui {

class Selectable;

// Keeps the user interface's current selection, the widget that keyboard and
// gamepad navigation act on, and hands the user's input to widgets. Every
// frame the scene's event system (the first active one; others stay idle):
//  - follows the pointer over what the canvases draw: the frontmost drawn
//    target under it (Pointer targets of drawCanvases) is entered, the one it
//    leaves is exited (event triggers hear both, widgets show it highlighted);
//  - the left pointer button pressed over a widget selects and presses it,
//    moving while held drags it, released over it clicks it; the wheel
//    ("Mouse ScrollWheel") scrolls the scroll view under it;
//  - delivers the input's widget clicks, in order: the pointer moves to the
//    centre of the named object's drawn rectangle and clicks what is drawn
//    there, without pressing it (a slider keeps its value); an object drawn
//    on no canvas is clicked directly;
//  - passes the text typed this frame to the selected widget;
//  - sends a move to the selected widget for each arrow key that went down,
//    and a cancel for Escape;
//  - sends a submit to the selected widget when `submitButton` went down.
class EventSystem : public Component {
 public:
  std::string submitButton = "Submit";

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // The widget selected before, if another, hears that its selection ended.
  void setSelectedGameObject(GameObject* selected);

  // A pointer click on `target`, or on empty space when it is nullptr. The
  // click goes to the nearest widget in `target` or its ancestors: that widget
  // is selected and answers the click. With no widget, `target` is selected.
  // Under a canvas group that does not block raycasts the click passes
  // through, as on empty space; a widget that takes no actions (not
  // interactable, or under a group that turns interaction off) stops the
  // click, and nothing is selected.
  void pointerClick(GameObject* target);
  // The pointer came onto `target`: its event trigger, if any, hears it.
  void pointerEnter(GameObject& target);
  // The pointer, in screen pixels from the top-left, as the event system last saw it.
  core::Vec2 pointerPosition() const { return pointer_; }
  // The object under the pointer, nullptr when there is none.
  GameObject* hovered() const { return hovered_.get(); }

  void update() override;

 private:
  // The first enabled event system on an active object serves the scene.
  bool servesTheScene() const;
  const std::vector<PointerTarget>& targets();
  std::optional<Rect> drawnRect(const GameObject& object);
  void moveTo(core::Vec2 point);
  void hover(GameObject* target);
  void deliverClick(std::string_view objectName);
  void followPointerButton();
  // Offers a turn of the wheel to the widgets under the pointer, innermost first.
  void scrollAt(float notches) const;
  // Selects the widget `target` belongs to (as a click does); answers it when it takes actions.
  Selectable* selectFor(GameObject* target);
  void deliverMoves(Selectable& widget) const;
  Selectable* selectedWidget() const;

  Ref<GameObject> selected_;
  Ref<GameObject> hovered_;
  Ref<Selectable> pressed_;
  core::Vec2 pointer_;
  std::optional<core::Vec2> seenInputPointer_;
  // This frame's drawn targets, found on first need.
  std::optional<std::vector<PointerTarget>> targets_;
  // The event systems on active objects, in the world's order, as listed at
  // hierarchy version `systemsListed_` (0: never): a frame walks the world's
  // objects for them only when the hierarchy has changed.
  mutable std::vector<EventSystem*> systems_;
  mutable std::uint64_t systemsListed_ = 0;
};

}  // namespace host::ui
