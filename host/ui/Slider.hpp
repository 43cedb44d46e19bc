#pragma once

#include <functional>
#include <vector>

#include "host/ui/Selectable.hpp"

namespace host::ui {

// A value dragged along a range. The value stays within [minValue, maxValue]
// (rounded to whole numbers when `wholeNumbers`); a change reaches the
// value-changed listeners with the new value, setting the value it already
// has calls nobody. A move right or left (the event system's arrow keys while
// it is selected) changes it by one step: 1 with whole numbers, else a tenth
// of the range. It is drawn as a track across its rectangle, filled from the
// left up to the value, with a handle at the value; a press on it, and a drag
// after the press, puts the value under the pointer.
class Slider : public Selectable {
 public:
  using Listener = std::function<void(float)>;

  float value() const { return value_; }
  void setValue(float value);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Swaps the ends when given in the wrong order; the value is kept within the new range.
  void setRange(float min, float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool whole);
  // The value as a fraction of the range (0 at minValue, 1 at maxValue).
  float normalizedValue() const;
  void setNormalizedValue(float fraction);

  void addValueChangedListener(Listener listener) { listeners_.push_back(std::move(listener)); }

  void onMove(MoveDirection direction) override;
  void onPointerDown(const PointerEvent& event) override { follow(event); }
  void onDrag(const PointerEvent& event) override { follow(event); }
  void paint(UiPainter& painter, const Rect& rect) const override;

 private:
  float fitted(float value) const;
  void follow(const PointerEvent& event);

  float value_ = 0.f;
  float min_ = 0.f;
  float max_ = 1.f;
  bool wholeNumbers_ = false;
  std::vector<Listener> listeners_;
};

}  // namespace host::ui
