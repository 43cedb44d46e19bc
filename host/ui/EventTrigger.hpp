#pragma once

#include <functional>
#include <vector>

#include "host/core/Component.hpp"

namespace host::ui {

// Pointer events of a widget that the designer binds to operations: the
// pointer coming onto the widget and leaving it.
class EventTrigger : public Component {
 public:
  void addPointerEnterListener(std::function<void()> listener) { pointerEnter_.push_back(std::move(listener)); }
  void addPointerExitListener(std::function<void()> listener) { pointerExit_.push_back(std::move(listener)); }

  // The pointer entered (left) the widget; reaches the listeners while the
  // trigger is enabled on an active object.
  void pointerEnter();
  void pointerExit();

 private:
  std::vector<std::function<void()>> pointerEnter_;
  std::vector<std::function<void()>> pointerExit_;
};

}  // namespace host::ui
