/*
 * Draws a string through the painter, skipping the call when it is empty.
 */
#include "host/ui/Text.hpp"

#include "host/ui/UiPainter.hpp"

namespace host::ui {

void Text::paint(UiPainter& painter, const Rect& rect) const {
  if (!text_.empty()) painter.text(rect, text_, style, color);
}

}  // namespace host::ui
