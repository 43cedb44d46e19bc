/*
 * Holds a number within a range and tells the listeners when it changes. Pointer input, arrow
 * moves and new limits all go through setValue(), so fitting and notification happen in one place.
 * follow() and paint() share handleSide(), which keeps the drawn handle centred under the pointer.
 */
#include "host/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "host/ui/Listeners.hpp"
#include "host/ui/UiPainter.hpp"

namespace host::ui {

float Slider::fitted(float value) const {
  // NaN would pass through the clamp and never equal the stored value, so it becomes the minimum
  // first.
  const float within = std::clamp(std::isnan(value) ? min_ : value, min_, max_);
  if (!wholeNumbers_) return within;
  // A range with no whole number inside keeps the value as it is.
  const float lowest = std::ceil(min_);
  const float highest = std::floor(max_);
  // In a range of 0.5 to 3.7, 3.6 rounds to 4 and is pulled back to 3, the highest whole number
  // inside.
  return lowest <= highest ? std::clamp(std::round(within), lowest, highest) : within;
}

void Slider::setValue(float value) {
  const float fit = fitted(value);
  if (fit == value_) return;
  // Stored before the calls, so a listener that sets the same value again stops at the check
  // above.
  value_ = fit;
  callListeners(listeners_, value_);
}

void Slider::setRange(float min, float max) {
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  // Refits the current value; listeners hear of it only if the new range changes it.
  setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  setValue(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f; }

void Slider::setNormalizedValue(float fraction) { setValue(min_ + fraction * (max_ - min_)); }

namespace {

// The handle is a square as high as the slider; its centre travels between the ends' half-handles.
float handleSide(const Rect& rect) { return std::min(rect.height, rect.width / 4.f); }

}  // namespace

void Slider::follow(const PointerEvent& event) {
  if (!acceptsActions()) return;
  const float side = handleSide(event.rect);
  const float travel = event.rect.width - side;
  // Half a handle is taken off because the handle's centre cannot reach the edges. On a slider 200
  // wide with a handle of 20, a pointer 100 from the left gives (100 - 10) / 180 = 0.5.
  if (travel > 0.f) setNormalizedValue(std::clamp((event.x - event.rect.x - side / 2.f) / travel, 0.f, 1.f));
}

void Slider::paint(UiPainter& painter, const Rect& rect) const {
  const float side = handleSide(rect);
  const float trackHeight = rect.height / 3.f;
  const Rect track{rect.x, rect.y + (rect.height - trackHeight) / 2.f, rect.width, trackHeight};
  painter.fill(track, colors.normal);
  const float handleX = rect.x + normalizedValue() * (rect.width - side);
  painter.fill({track.x, track.y, handleX + side / 2.f - track.x, track.height}, colors.pressed);
  const Rect handle{handleX, rect.y, side, rect.height};
  painter.fill(handle, state() == State::Normal ? kWidgetInk : stateColour());
  painter.outline(handle, kWidgetEdge, kWidgetInk);
}

void Slider::onMove(MoveDirection direction) {
  if (!acceptsActions()) return;
  const float step = wholeNumbers_ ? 1.f : (max_ - min_) / 10.f;
  if (direction == MoveDirection::Right) setValue(value_ + step);
  if (direction == MoveDirection::Left) setValue(value_ - step);
}

}  // namespace host::ui
