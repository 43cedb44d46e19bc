#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/core/Service.hpp"

namespace host {

// Shader values shared by every material, by property name, reached as
// world.service<ShaderGlobals>(). A value never set reads as 0.
class ShaderGlobals : public Service {
 public:
  explicit ShaderGlobals(World& world) : Service(world) {}

  float getFloat(std::string_view property) const;
  void setFloat(std::string_view property, float value);

 private:
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace host
