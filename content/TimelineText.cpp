#include "content/TimelineText.hpp"

#include "host/ui/Text.hpp"

namespace content {

std::string childText(const host::GameObject& parent, const char* path) {
  const host::GameObject* child = parent.findChild(path);
  const auto* text = child != nullptr ? child->getComponent<host::ui::Text>() : nullptr;
  return text != nullptr ? text->text() : std::string("?");
}

}  // namespace content
