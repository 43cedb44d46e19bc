#pragma once

#include "core/Vec2.hpp"
#include "host/core/Component.hpp"
#include "host/render/Rect.hpp"

namespace host::ui {

// A rectangle in canvas units: its lower-left corner and its size, y up (as
// screen points count). Only the canvas walk turns it into screen pixels.
struct CanvasRect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  float right() const { return x + width; }
  float top() const { return y + height; }
  friend constexpr bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

// The rectangle of a user-interface object within its parent's rectangle.
// The anchors are fractions of the parent's rectangle (0, 0 its lower-left
// corner, 1, 1 its upper-right); where an anchor's min and max differ the
// rectangle stretches with the parent on that axis, its size being the span
// plus `sizeDelta`, else `sizeDelta` is its size. The pivot (a fraction of the
// rectangle itself) sits `anchoredPosition` away from the anchors' point that
// the pivot picks. An object without one takes its parent's rectangle.
class RectTransform : public Component {
 public:
  core::Vec2 anchorMin{0.5f, 0.5f};
  core::Vec2 anchorMax{0.5f, 0.5f};
  core::Vec2 pivot{0.5f, 0.5f};
  core::Vec2 anchoredPosition;
  core::Vec2 sizeDelta{100.f, 100.f};
  // Designed to lie over its siblings (a veil, a popup, a background).
  bool overlapsSiblings = false;

  // Where it lies inside `parent`.
  CanvasRect placedIn(const CanvasRect& parent) const;
  // Where it lies on its canvas, its parents placed first; without a canvas
  // above it, in the screen's pixels.
  CanvasRect rect() const;
  float width() const { return rect().width; }
  float height() const { return rect().height; }

  // The size on both axes; meant for pinned anchors (min == max).
  void setSize(float width, float height) { sizeDelta = {width, height}; }
  // Pins the anchors and the pivot to one point of the parent (0..1 on each axis)
  // and places the rectangle there, `offset` away, at `size`.
  void pin(core::Vec2 anchor, core::Vec2 offset, core::Vec2 size);
  // Stretches it over the parent, inset by `left`, `bottom`, `right` and `top`.
  void stretch(float left = 0.f, float bottom = 0.f, float right = 0.f, float top = 0.f);
};

// The rectangle the object `object` lies in on its canvas (see RectTransform::rect).
CanvasRect rectOf(const GameObject& object);

}  // namespace host::ui
