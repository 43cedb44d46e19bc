/*
 * Asks the child for a component only once it is found, so callers test one pointer for both
 * misses.
 */
#include "save/detail/ChildText.hpp"

#include "host/core/GameObject.hpp"
#include "host/ui/Text.hpp"

namespace tlk2 {

host::ui::Text* childText(const host::GameObject& parent, std::string_view path) {
  host::GameObject* child = parent.findChild(path);
  return child != nullptr ? child->getComponent<host::ui::Text>() : nullptr;
}

}  // namespace tlk2
