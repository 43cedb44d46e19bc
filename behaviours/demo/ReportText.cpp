/*
 * Formats floats through std::to_chars, which ignores the locale, and builds the vector form from
 * three float calls.
 */
#include "behaviours/demo/ReportText.hpp"

#include <array>
#include <charconv>

namespace behaviours::demo {

std::string fixed(float value, int decimals) {
  // Holds the largest float, 39 digits, with sign, point and up to 23 decimals.
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  // At two decimals -0.001 first gives "-0.00" and is returned as "0.00".
  std::string text(buffer.data(), result.ptr);
  // A value that rounds to zero prints without its sign.
  if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
  return text;
}

std::string fixed(const core::Vec3& value, int decimals) {
  return "(" + fixed(value.x, decimals) + ", " + fixed(value.y, decimals) + ", " + fixed(value.z, decimals) +
         ")";
}

}  // namespace behaviours::demo
