/*
 * Works out a widget's state from its flags on each request and paints the panel to match. state()
 * asks acceptsActions() first, so a widget that may not act shows as disabled even while hovered
 * or selected.
 */
#include "host/ui/Selectable.hpp"

#include "host/ui/CanvasGroup.hpp"
#include "host/ui/UiPainter.hpp"

namespace host::ui {

bool Selectable::acceptsActions() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::allowInteraction(gameObject());
}

Selectable::State Selectable::state() const {
  if (!acceptsActions()) return State::Disabled;
  // A press shows only while the pointer is inside; off the widget, the state falls back to
  // selected or normal.
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return selected_ ? State::Selected : State::Normal;
}

core::RgbaF Selectable::stateColour() const {
  switch (state()) {
    case State::Highlighted: return colors.highlighted;
    case State::Pressed: return colors.pressed;
    case State::Selected: return colors.selected;
    case State::Disabled: return colors.disabled;
    default: return colors.normal;
  }
}

void Selectable::paint(UiPainter& painter, const Rect& rect) const {
  const core::RgbaF fill = stateColour();
  painter.fill(rect, fill);
  // Mixing in 40 percent white keeps the edge lighter than the fill: 0.5 becomes 0.7.
  const core::RgbaF edge{fill.r * 0.6f + 0.4f, fill.g * 0.6f + 0.4f, fill.b * 0.6f + 0.4f,
                         state() == State::Selected || state() == State::Pressed ? 0.9f : 0.35f};
  painter.outline(rect, kWidgetEdge, edge);
}

}  // namespace host::ui
