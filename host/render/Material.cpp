/*
 * Stores a material's named properties in one map per value type and reads them back with a
 * default for names never set. The main colour is an ordinary entry under "_Color", which both
 * constructors fill with a value. Setters overwrite an earlier value of the same name and type.
 */
#include "host/render/Material.hpp"

namespace host {
namespace {

// Looks up without inserting, so reading an unset property does not make hasProperty true.
template <class Map, class Value = typename Map::mapped_type>
Value valueOr(const Map& properties, std::string_view property, Value fallback) {
  auto it = properties.find(property);
  return it == properties.end() ? fallback : it->second;
}

}  // namespace

Material::Material(std::string name, core::RgbaF color) : name_(std::move(name)) { setColor(color); }

// The name is read before the pointer is moved from, because name_ is declared ahead of shader_. A
// null shader gives an empty name, and shade() then returns pixels unchanged.
Material::Material(std::shared_ptr<const Shader> shader)
    : name_(shader ? shader->name() : std::string()), shader_(std::move(shader)) {
  setColor(core::RgbaF::white());
}

bool Material::hasProperty(std::string_view property) const {
  return floats_.contains(property) || colors_.contains(property) || textures_.contains(property) ||
         offsets_.contains(property);
}

float Material::getFloat(std::string_view property) const { return valueOr(floats_, property, 0.f); }

void Material::setFloat(std::string_view property, float value) {
  floats_.insert_or_assign(std::string(property), value);
}

core::RgbaF Material::getColor(std::string_view property) const {
  return valueOr(colors_, property, core::RgbaF::clear());
}

void Material::setColor(std::string_view property, const core::RgbaF& value) {
  colors_.insert_or_assign(std::string(property), value);
}

std::shared_ptr<const Texture> Material::getTexture(std::string_view property) const {
  return valueOr(textures_, property, std::shared_ptr<const Texture>());
}

// A null texture is stored as an entry too, so hasProperty still answers true for it.
void Material::setTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
  textures_.insert_or_assign(std::string(property), std::move(texture));
}

core::Vec2 Material::getTextureOffset(std::string_view property) const {
  return valueOr(offsets_, property, core::Vec2::zero());
}

void Material::setTextureOffset(std::string_view property, const core::Vec2& offset) {
  offsets_.insert_or_assign(std::string(property), offset);
}

core::Vec2 Material::getTextureScale(std::string_view property) const {
  return valueOr(scales_, property, core::Vec2{1.f, 1.f});
}

void Material::setTextureScale(std::string_view property, const core::Vec2& scale) {
  scales_.insert_or_assign(std::string(property), scale);
}

}  // namespace host
