#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "save/TLK2_CustomValue.hpp"

namespace tlk2 {

// The typed operations over a list of named values, shared by the save
// manager's two scopes and the value carrier. The value codecs stay inside the
// save system: get and set are defined, for each value type, in the source.
class CustomValues {
 public:
  using List = std::vector<TLK2_CustomValue>;

  // The value of the last entry of that name and type, or the type's default.
  // Throws ValueFormatError when a matching entry's text does not parse. T is
  // one of the eight value types (bool, std::string, std::int32_t, float,
  // core::Rgba32, core::Vec2, core::Quat, core::Vec3).
  template <class T>
  static T get(const List& list, std::string_view name);

  // Replaces the first entry of that name, whatever its type, or appends one.
  template <class T>
  static void set(List& list, std::string_view name, const T& value);

  // The type tag of the last entry of that name, or "error".
  static std::string typeOf(const List& list, std::string_view name);
  static bool exists(const List& list, std::string_view name);

 private:
  static void put(List& list, std::string_view name, std::string_view tag, std::string text);
};

}  // namespace tlk2
