#pragma once

#include <string_view>

#include "host/core/Component.hpp"

namespace host::ui {

// The direction of a navigation move: the arrow key pressed.
enum class MoveDirection { Left, Right, Up, Down };

// A widget that the event system selects and hands the user's actions to: a
// pointer click on it, the submit press while it is selected, text typed
// while it is selected, a navigation move while it is selected, and the end
// of its selection. Each action does nothing by default; a widget answers
// those it takes.
class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  // Interactable, enabled, on an active object and under no canvas group that
  // turns interaction off: only then it takes actions.
  bool acceptsActions() const;

  virtual void onPointerClick() {}
  virtual void onSubmit() {}
  virtual void onTextTyped(std::string_view /*text*/) {}
  virtual void onMove(MoveDirection /*direction*/) {}
  virtual void onDeselect() {}

 private:
  bool interactable_ = true;
};

}  // namespace host::ui
