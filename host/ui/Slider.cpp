#include "host/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "host/ui/Listeners.hpp"

namespace host::ui {

float Slider::fitted(float value) const {
  const float within = std::clamp(std::isnan(value) ? min_ : value, min_, max_);
  if (!wholeNumbers_) return within;
  // A range with no whole number inside keeps the value as it is.
  const float lowest = std::ceil(min_);
  const float highest = std::floor(max_);
  return lowest <= highest ? std::clamp(std::round(within), lowest, highest) : within;
}

void Slider::setValue(float value) {
  const float fit = fitted(value);
  if (fit == value_) return;
  value_ = fit;
  callListeners(listeners_, value_);
}

void Slider::setRange(float min, float max) {
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  setValue(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f; }

void Slider::setNormalizedValue(float fraction) { setValue(min_ + fraction * (max_ - min_)); }

void Slider::onMove(MoveDirection direction) {
  if (!acceptsActions()) return;
  const float step = wholeNumbers_ ? 1.f : (max_ - min_) / 10.f;
  if (direction == MoveDirection::Right) setValue(value_ + step);
  if (direction == MoveDirection::Left) setValue(value_ - step);
}

}  // namespace host::ui
