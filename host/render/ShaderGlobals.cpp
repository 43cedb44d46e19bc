/*
 * Stores and looks up shared float values by property name.
 */
#include "host/render/ShaderGlobals.hpp"

namespace host {

float ShaderGlobals::getFloat(std::string_view property) const {
  // The map's std::less<> compares the view directly, so a lookup builds no std::string.
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.f : it->second;
}

void ShaderGlobals::setFloat(std::string_view property, float value) {
  floats_.insert_or_assign(std::string(property), value);
}

}  // namespace host
