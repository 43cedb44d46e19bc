#include "save/detail/TextForms.hpp"

#include <charconv>
#include <string>

#include "core/InvariantText.hpp"
#include "save/SaveError.hpp"

namespace tlk2 {

namespace {

template <class Value>
Value parsed(const std::optional<Value>& value, std::string_view text, std::string_view kind) {
  if (!value) throw ValueFormatError("\"" + std::string(text) + "\" is not " + std::string(kind));
  return *value;
}

// Digits with an optional sign and fraction, short enough that the value
// cannot leave the float's range: the form saves write most numbers in,
// which the general reader reads to the same value.
bool isPlainDecimal(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  if (text.empty() || text.size() > 20 || text.front() == '.' || text.back() == '.') return false;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

}  // namespace

std::int32_t TextForms::parseInteger(std::string_view text) {
  return parsed(core::parseInt(text), text, "an integer");
}

float TextForms::parseFloating(std::string_view text) {
  if (isPlainDecimal(text)) {
    float value = 0.f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
  return parsed(core::parseFloat(text), text, "a number");
}

}  // namespace tlk2
