#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/Service.hpp"
#include "host/render/Shader.hpp"

namespace host {

// The shader assets of the application by name, reached as
// world.service<Shaders>(). Content registers them; game code finds them.
class Shaders : public Service {
 public:
  explicit Shaders(World& world) : Service(world) {}

  // Registers the shader under its name, replacing one of the same name.
  void add(std::shared_ptr<Shader> shader);
  // nullptr, with a warning in the log, when no shader has that name.
  std::shared_ptr<Shader> find(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders_;
};

}  // namespace host
