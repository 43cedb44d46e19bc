/*
 * Turns clicks and submits into state changes and draws the box.
 */
#include "host/ui/Toggle.hpp"

#include "host/ui/Listeners.hpp"
#include "host/ui/UiPainter.hpp"

namespace host::ui {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  // The new state is stored before the calls, so a listener that reads isOn() already sees it.
  callListeners(listeners_, on);
}

void Toggle::paint(UiPainter& painter, const Rect& rect) const {
  const float side = rect.height;
  const Rect box{rect.x, rect.y, side, side};
  painter.fill(box, stateColour());
  painter.outline(box, kWidgetEdge, kWidgetInk);
  if (!isOn_) return;
  // A box 20 pixels high gets an inset of 5 and a centred mark 10 wide.
  const float inset = side * 0.25f;
  painter.fill({box.x + inset, box.y + inset, side - 2.f * inset, side - 2.f * inset}, kWidgetInk);
}

void Toggle::flip() {
  if (acceptsActions()) setIsOn(!isOn_);
}

}  // namespace host::ui
