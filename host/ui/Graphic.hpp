#pragma once

#include "host/core/Component.hpp"
#include "host/render/Rect.hpp"

namespace host::ui {

class UiPainter;

// A component that shows on a canvas. The canvas walk hands each graphic of an
// active object the screen rectangle of its object, and the graphic draws
// itself there, so a new kind of widget draws without any change to the walk
// or to a front end.
class Graphic : public Component {
 public:
  // The pointer hits it where it is drawn; false lets the pointer pass through.
  bool raycastTarget = true;

  // Draws it in `rect`: screen pixels from the top-left, y down.
  virtual void paint(UiPainter& painter, const Rect& rect) const = 0;
  // Its object's children are drawn clipped to its rectangle (a scroll view's viewport).
  virtual bool clipsChildren() const { return false; }
};

}  // namespace host::ui
