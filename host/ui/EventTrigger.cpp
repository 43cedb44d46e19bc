/*
 * Runs the listeners for the pointer entering or leaving; a disabled trigger drops the event
 * instead of keeping it for later.
 */
#include "host/ui/EventTrigger.hpp"

#include "host/ui/Listeners.hpp"

namespace host::ui {

void EventTrigger::pointerEnter() {
  if (isActiveAndEnabled()) callListeners(pointerEnter_);
}

void EventTrigger::pointerExit() {
  if (isActiveAndEnabled()) callListeners(pointerExit_);
}

}  // namespace host::ui
