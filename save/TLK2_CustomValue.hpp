#pragma once

#include <string>

namespace tlk2 {

// A named value held as text with its type tag ("bool", "string", "int",
// "float", "color32", "vector2", "quaternion", "vector3").
struct TLK2_CustomValue {
  std::string Type;
  std::string Id;
  std::string Value;

  friend bool operator==(const TLK2_CustomValue&, const TLK2_CustomValue&) = default;
};

}  // namespace tlk2
