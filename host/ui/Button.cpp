/*
 * Passes a click to the button's listeners unless acceptsActions() refuses it.
 */
#include "host/ui/Button.hpp"

#include "host/ui/Listeners.hpp"

namespace host::ui {

void Button::click() {
  if (!acceptsActions()) return;
  callListeners(listeners_);
}

}  // namespace host::ui
