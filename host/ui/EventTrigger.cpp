#include "host/ui/EventTrigger.hpp"

namespace host::ui {

void EventTrigger::pointerEnter() {
  if (!isActiveAndEnabled()) return;
  const std::vector<std::function<void()>> listening = pointerEnter_;
  for (const auto& listener : listening) listener();
}

}  // namespace host::ui
