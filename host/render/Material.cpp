#include "host/render/Material.hpp"

namespace host {

Material::Material(std::string name, core::RgbaF color) : name_(std::move(name)) { setColor(color); }

bool Material::hasProperty(std::string_view property) const {
  return floats_.find(property) != floats_.end() || colors_.find(property) != colors_.end();
}

float Material::getFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.f : it->second;
}

void Material::setFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }

core::RgbaF Material::getColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? core::RgbaF::clear() : it->second;
}

void Material::setColor(std::string_view property, const core::RgbaF& value) {
  colors_[std::string(property)] = value;
}

}  // namespace host
