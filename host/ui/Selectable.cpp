#include "host/ui/Selectable.hpp"

#include "host/ui/CanvasGroup.hpp"

namespace host::ui {

bool Selectable::acceptsActions() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::allowInteraction(gameObject());
}

}  // namespace host::ui
