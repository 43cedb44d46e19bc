#pragma once

#include <cstdint>
#include <string_view>

namespace tlk2 {

// Reads the fixed text forms of numbers (see core/InvariantText) and reports
// text that does not parse as a ValueFormatError naming it.
class TextForms {
 public:
  static std::int32_t parseInteger(std::string_view text);
  static float parseFloating(std::string_view text);
};

}  // namespace tlk2
