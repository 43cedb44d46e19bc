#pragma once

#include <functional>
#include <vector>

#include "host/core/Component.hpp"

namespace host::ui {

// An on/off widget. Changing its state calls the value-changed listeners, in
// the order they were added, with the new state; setting the state it already
// has calls nobody.
class Toggle : public Component {
 public:
  bool isOn() const { return isOn_; }
  void setIsOn(bool on);

  void addValueChangedListener(std::function<void(bool)> listener) {
    listeners_.push_back(std::move(listener));
  }

 private:
  bool isOn_ = false;
  std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace host::ui
