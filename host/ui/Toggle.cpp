#include "host/ui/Toggle.hpp"

namespace host::ui {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  // A listener may add listeners; those hear the next change.
  const std::vector<std::function<void(bool)>> listening = listeners_;
  for (const auto& listener : listening) listener(on);
}

void Toggle::flip() {
  if (acceptsActions()) setIsOn(!isOn_);
}

}  // namespace host::ui
