#include "host/ui/EventTrigger.hpp"

#include "host/ui/Listeners.hpp"

namespace host::ui {

void EventTrigger::pointerEnter() {
  if (!isActiveAndEnabled()) return;
  callListeners(pointerEnter_);
}

}  // namespace host::ui
