#pragma once

#include <functional>
#include <vector>

#include "host/core/Component.hpp"

namespace host::ui {

// Pointer events of a widget that the designer binds to operations: the
// pointer coming to rest over the widget.
class EventTrigger : public Component {
 public:
  void addPointerEnterListener(std::function<void()> listener) {
    pointerEnter_.push_back(std::move(listener));
  }

  // The pointer entered the widget; reaches the listeners while the trigger is enabled on an active object.
  void pointerEnter();

 private:
  std::vector<std::function<void()>> pointerEnter_;
};

}  // namespace host::ui
