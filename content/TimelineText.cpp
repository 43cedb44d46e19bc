/*
 * Turns scene values into short strings; positionText is built on decimal, while childText falls
 * back when either lookup fails.
 */
#include "content/TimelineText.hpp"

#include <cstdio>

#include "host/ui/Text.hpp"

namespace content {

std::string childText(const host::GameObject& parent, const char* path) {
  const host::GameObject* child = parent.findChild(path);
  const auto* text = child != nullptr ? child->getComponent<host::ui::Text>() : nullptr;
  return text != nullptr ? text->text() : std::string("?");
}

std::string decimal(float value, int digits) {
  char text[32];
  // The precision comes from digits; a result longer than 31 characters is cut off.
  std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(value));
  return text;
}

std::string positionText(const core::Vec3& at, int digits) {
  return "(" + decimal(at.x, digits) + ", " + decimal(at.y, digits) + ", " + decimal(at.z, digits) + ")";
}

}  // namespace content
