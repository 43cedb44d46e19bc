#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Quat.hpp"
#include "core/Rgba32.hpp"
#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "host/core/Component.hpp"
#include "save/TLK2_CustomValue.hpp"
#include "save/detail/CustomValues.hpp"

namespace tlk2 {

// Carries typed values from one scene to the next, in memory only. Its object
// survives every scene load.
class TLK2_ValueTransitor : public host::Component {
 public:
  std::vector<TLK2_CustomValue> lst_CustomValues;
  // True until the first level-loaded report this carrier receives.
  bool firstLoad = true;

  void awake() override;
  void onLevelWasLoaded(int buildIndex) override;

  bool getBool(std::string_view name) const { return CustomValues::get<bool>(lst_CustomValues, name); }
  void setBool(std::string_view name, bool value) { CustomValues::set(lst_CustomValues, name, value); }
  std::string getString(std::string_view name) const {
    return CustomValues::get<std::string>(lst_CustomValues, name);
  }
  void setString(std::string_view name, const std::string& value) {
    CustomValues::set(lst_CustomValues, name, value);
  }
  std::int32_t getInt(std::string_view name) const {
    return CustomValues::get<std::int32_t>(lst_CustomValues, name);
  }
  void setInt(std::string_view name, std::int32_t value) { CustomValues::set(lst_CustomValues, name, value); }
  float getFloat(std::string_view name) const { return CustomValues::get<float>(lst_CustomValues, name); }
  void setFloat(std::string_view name, float value) { CustomValues::set(lst_CustomValues, name, value); }
  core::Rgba32 getColor32(std::string_view name) const {
    return CustomValues::get<core::Rgba32>(lst_CustomValues, name);
  }
  void setColor32(std::string_view name, const core::Rgba32& value) {
    CustomValues::set(lst_CustomValues, name, value);
  }
  core::Vec2 getVector2(std::string_view name) const {
    return CustomValues::get<core::Vec2>(lst_CustomValues, name);
  }
  void setVector2(std::string_view name, const core::Vec2& value) {
    CustomValues::set(lst_CustomValues, name, value);
  }
  core::Quat getQuaternion(std::string_view name) const {
    return CustomValues::get<core::Quat>(lst_CustomValues, name);
  }
  void setQuaternion(std::string_view name, const core::Quat& value) {
    CustomValues::set(lst_CustomValues, name, value);
  }
  core::Vec3 getVector3(std::string_view name) const {
    return CustomValues::get<core::Vec3>(lst_CustomValues, name);
  }
  void setVector3(std::string_view name, const core::Vec3& value) {
    CustomValues::set(lst_CustomValues, name, value);
  }

 private:
  // The report of the scene load that built the carrier's own scene arrives in
  // the frame of its creation; only later reports are later scenes.
  std::uint64_t createdInFrame_ = 0;
};

}  // namespace tlk2
