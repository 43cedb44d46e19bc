#pragma once

#include <functional>
#include <vector>

#include "host/core/Ref.hpp"
#include "host/ui/Selectable.hpp"

namespace host::ui {

// A pressable widget. A click reaches its listeners, in the order they were
// added, only while the button is interactable, enabled and on an active object.
class Button : public Selectable {
 public:
  void addClickListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  // Calls `operation` on `target` for each click while `target` exists.
  template <class T>
  void addClickListener(T& target, void (T::*operation)()) {
    addClickListener([target = Ref<T>(target), operation] {
      if (T* live = target.get()) (live->*operation)();
    });
  }
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  // A press and release on the button (pointer or submit key).
  void click();

  void onPointerClick() override { click(); }
  void onSubmit() override { click(); }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace host::ui
