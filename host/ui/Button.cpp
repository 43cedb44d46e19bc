#include "host/ui/Button.hpp"

namespace host::ui {

void Button::click() {
  if (!acceptsActions()) return;
  // A listener may add listeners; those hear the next click.
  const std::vector<std::function<void()>> listening = listeners_;
  for (const auto& listener : listening) listener();
}

}  // namespace host::ui
