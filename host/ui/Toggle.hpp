#pragma once

#include <functional>
#include <vector>

#include "host/ui/Selectable.hpp"

namespace host::ui {

// An on/off widget. Changing its state calls the value-changed listeners, in
// the order they were added, with the new state; setting the state it already
// has calls nobody. A click or submit while it takes actions flips it. It is
// drawn as a box at the left of its rectangle, holding a check mark while on;
// its label is a child text beside the box.
class Toggle : public Selectable {
 public:
  bool isOn() const { return isOn_; }
  void setIsOn(bool on);

  void addValueChangedListener(std::function<void(bool)> listener) {
    listeners_.push_back(std::move(listener));
  }

  void onPointerClick() override { flip(); }
  void onSubmit() override { flip(); }
  void paint(UiPainter& painter, const Rect& rect) const override;

 private:
  void flip();

  bool isOn_ = false;
  std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace host::ui
