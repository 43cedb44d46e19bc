#pragma once

#include <string_view>

#include "core/RgbaF.hpp"
#include "host/ui/Graphic.hpp"

namespace host::ui {

// The direction of a navigation move: the arrow key pressed.
enum class MoveDirection { Left, Right, Up, Down };

// Where the pointer is, in screen pixels from the top-left, and the rectangle
// the widget it acts on was drawn in.
struct PointerEvent {
  float x = 0.f;
  float y = 0.f;
  Rect rect;
};

// The colours of a widget's states.
struct ColorBlock {
  core::RgbaF normal{0.22f, 0.25f, 0.31f, 0.94f};
  core::RgbaF highlighted{0.30f, 0.35f, 0.44f, 0.97f};
  core::RgbaF pressed{0.58f, 0.44f, 0.18f, 1.f};
  core::RgbaF selected{0.36f, 0.32f, 0.22f, 0.97f};
  core::RgbaF disabled{0.2f, 0.21f, 0.24f, 0.55f};
};

// A widget that the event system selects and hands the user's actions to: a
// pointer click on it, the submit press while it is selected, text typed
// while it is selected, a navigation move while it is selected, and the end
// of its selection. Each action does nothing by default; a widget answers
// those it takes. It is drawn as a panel in the colour of its state (pressed
// over highlighted over selected), and the disabled colour while it takes no actions.
class Selectable : public Graphic {
 public:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  ColorBlock colors;

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  // Interactable, enabled, on an active object and under no canvas group that
  // turns interaction off: only then it takes actions.
  bool acceptsActions() const;

  State state() const;
  core::RgbaF stateColour() const;
  // Kept by the event system.
  void setPointerInside(bool inside) { pointerInside_ = inside; }
  void setPointerDown(bool down) { pointerDown_ = down; }
  void setSelected(bool selected) { selected_ = selected; }

  virtual void onPointerClick() {}
  // The pointer went down on it, and moves while held down (a drag).
  virtual void onPointerDown(const PointerEvent& /*event*/) {}
  virtual void onDrag(const PointerEvent& /*event*/) {}
  virtual void onSubmit() {}
  virtual void onTextTyped(std::string_view /*text*/) {}
  virtual void onMove(MoveDirection /*direction*/) {}
  // Escape while it is selected.
  virtual void onCancel() {}
  // The wheel turned `notches` (positive away from the player) over it; answers
  // whether it scrolled, else the widget around it is offered the turn.
  virtual bool onScroll(float /*notches*/) { return false; }
  virtual void onDeselect() {}

  void paint(UiPainter& painter, const Rect& rect) const override;

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
};

// The ink widgets draw their marks and labels in.
inline constexpr core::RgbaF kWidgetInk{0.93f, 0.94f, 0.96f, 1.f};
// The edge around a widget's panel, in canvas units.
inline constexpr float kWidgetEdge = 2.f;

}  // namespace host::ui
