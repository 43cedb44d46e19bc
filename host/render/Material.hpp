#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/RgbaF.hpp"

namespace host {

// Surface settings a renderer draws with: a main colour and named float and
// colour properties.
class Material {
 public:
  static constexpr std::string_view kMainColor = "_Color";

  explicit Material(std::string name = "Default-Material", core::RgbaF color = core::RgbaF::white());

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // The main colour (the property "_Color").
  core::RgbaF color() const { return getColor(kMainColor); }
  void setColor(const core::RgbaF& color) { setColor(kMainColor, color); }

  bool hasProperty(std::string_view property) const;
  // A property never set reads as 0 (floats) or clear black (colours).
  float getFloat(std::string_view property) const;
  void setFloat(std::string_view property, float value);
  core::RgbaF getColor(std::string_view property) const;
  void setColor(std::string_view property, const core::RgbaF& value);

 private:
  std::string name_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, core::RgbaF, std::less<>> colors_;
};

}  // namespace host
