#include "host/ui/Toggle.hpp"

#include "host/ui/Listeners.hpp"

namespace host::ui {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  callListeners(listeners_, on);
}

void Toggle::flip() {
  if (acceptsActions()) setIsOn(!isOn_);
}

}  // namespace host::ui
