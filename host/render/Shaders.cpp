/*
 * Registers shaders by name and looks them up, logging each miss.
 */
#include "host/render/Shaders.hpp"

#include "host/platform/Log.hpp"

namespace host {

void Shaders::add(std::shared_ptr<Shader> shader) {
  // Reads the name through the pointer before it is moved away, so shader must not be null.
  const std::string name = shader->name();
  shaders_.insert_or_assign(name, std::move(shader));
}

std::shared_ptr<Shader> Shaders::find(std::string_view name) const {
  auto it = shaders_.find(name);
  if (it != shaders_.end()) return it->second;
  Log::warning("Shader \"" + std::string(name) + "\" not found");
  return nullptr;
}

}  // namespace host
