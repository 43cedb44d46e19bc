#pragma once

#include "core/RgbaF.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Selectable.hpp"

namespace host::ui {

class RectTransform;

// A scrolling panel: its rectangle is the viewport, its content (a child's
// rectangle) is moved inside it and shown only within it. The normalised
// vertical position is 1 at the top of the content and 0 at the bottom;
// values outside 0..1 are clamped. A drag scrolls the content with the
// pointer, a press on the scrollbar (drawn at the right while the content is
// taller than the viewport) puts that part of the content in view, and each
// notch of the wheel moves the content a fixed step.
class ScrollView : public Selectable {
 public:
  Ref<RectTransform> content;
  core::RgbaF background{0.f, 0.f, 0.f, 0.f};

  float verticalNormalizedPosition() const { return vertical_; }
  void setVerticalNormalizedPosition(float position);

  float horizontalNormalizedPosition() const { return horizontal_; }
  void setHorizontalNormalizedPosition(float position);

  // Places the content at the top-left of the viewport, moved up by the
  // part of it above the view; the canvas layout calls it every frame.
  void placeContent() const;

  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  bool onScroll(float notches) override;
  void paint(UiPainter& painter, const Rect& rect) const override;
  bool clipsChildren() const override { return true; }

 private:
  // How far the content is taller than the viewport, in canvas units (0 when it is not).
  float overflow() const;
  // Screen pixels per canvas unit: the drawn viewport against its rectangle.
  float pixelsPerUnit(const PointerEvent& event) const;
  bool onScrollbar(const PointerEvent& event) const;
  void scrollTo(const PointerEvent& event);

  float vertical_ = 1.f;
  float horizontal_ = 0.f;
  float dragFromY_ = 0.f;
  float dragFromPosition_ = 1.f;
};

}  // namespace host::ui
