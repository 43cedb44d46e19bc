/*
 * Keeps the scroll position as a fraction and turns it into an offset when the content is placed.
 * Presses, drags and the wheel change only that fraction; the content itself moves at the next
 * placeContent(). The hidden height from overflow() links the two, and it reads the content's
 * sizeDelta.y as a height, which holds while the vertical anchors coincide as placeContent() sets
 * them.
 */
#include "host/ui/ScrollView.hpp"

#include <algorithm>

#include "host/core/GameObject.hpp"
#include "host/ui/Canvas.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/UiPainter.hpp"

namespace host::ui {
namespace {

constexpr float kScrollbarWidth = 12.f;
constexpr float kWheelStep = 60.f;  // canvas units a notch

}  // namespace

void ScrollView::setVerticalNormalizedPosition(float position) { vertical_ = std::clamp(position, 0.f, 1.f); }

void ScrollView::setHorizontalNormalizedPosition(float position) {
  horizontal_ = std::clamp(position, 0.f, 1.f);
}

float ScrollView::overflow() const {
  const RectTransform* shown = content.get();
  if (shown == nullptr) return 0.f;
  return std::max(0.f, shown->sizeDelta.y - rectOf(gameObject()).height);
}

void ScrollView::placeContent() const {
  RectTransform* shown = content.get();
  if (shown == nullptr) return;
  shown->anchorMin = {0.f, 1.f};
  shown->anchorMax = {1.f, 1.f};
  shown->pivot = {0.f, 1.f};
  // The anchors already span the viewport's width, so a negative sizeDelta leaves room for the
  // scrollbar. For content 500 high in a view of 200 the overflow is 300, and a position of 0.25
  // raises the content by 225.
  shown->sizeDelta.x = overflow() > 0.f ? -kScrollbarWidth : 0.f;
  shown->anchoredPosition = {0.f, (1.f - vertical_) * overflow()};
}

float ScrollView::pixelsPerUnit(const PointerEvent& event) const {
  const float viewport = rectOf(gameObject()).height;
  return viewport > 0.f ? event.rect.height / viewport : 1.f;
}

bool ScrollView::onScrollbar(const PointerEvent& event) const {
  return overflow() > 0.f && event.x >= event.rect.x + event.rect.width - kScrollbarWidth * pixelsPerUnit(event);
}

void ScrollView::scrollTo(const PointerEvent& event) {
  // Event y grows downwards while position 1 is the top, hence the subtraction.
  if (event.rect.height > 0.f) setVerticalNormalizedPosition(1.f - (event.y - event.rect.y) / event.rect.height);
}

void ScrollView::onPointerDown(const PointerEvent& event) {
  if (!acceptsActions()) return;
  // Drags are measured from the press, not from the previous event, so clamping at an end does not
  // lose the pointer's place.
  dragFromY_ = event.y;
  dragFromPosition_ = vertical_;
  if (onScrollbar(event)) scrollTo(event);
}

void ScrollView::onDrag(const PointerEvent& event) {
  if (!acceptsActions() || event.rect.height <= 0.f) return;
  if (onScrollbar(event)) {
    scrollTo(event);
    return;
  }
  // Dragging up by 30 units with an overflow of 300 lowers the position by 0.1.
  const float movedUp = (dragFromY_ - event.y) / pixelsPerUnit(event);
  if (overflow() > 0.f) setVerticalNormalizedPosition(dragFromPosition_ - movedUp / overflow());
}

bool ScrollView::onScroll(float notches) {
  if (!acceptsActions() || overflow() <= 0.f) return false;
  setVerticalNormalizedPosition(vertical_ + notches * kWheelStep / overflow());
  // The turn counts as used even at an end, where the clamp leaves the position unchanged.
  return true;
}

void ScrollView::paint(UiPainter& painter, const Rect& rect) const {
  painter.fill(rect, background);
  const float hidden = overflow();
  if (hidden <= 0.f) return;
  const float width = kScrollbarWidth * painter.scale();
  const Rect track{rect.x + rect.width - width, rect.y, width, rect.height};
  painter.fill(track, colors.normal);
  const float viewport = rectOf(gameObject()).height;
  // The sum is the content's height: a view of 200 with 300 hidden gives a thumb two fifths of the
  // track.
  const float share = viewport / (viewport + hidden);
  const float thumbHeight = rect.height * share;
  painter.fill({track.x, rect.y + (1.f - vertical_) * (rect.height - thumbHeight), width, thumbHeight},
               state() == State::Pressed ? colors.pressed : colors.highlighted);
}

}  // namespace host::ui
