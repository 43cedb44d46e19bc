#include "save/detail/TextForms.hpp"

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

}  // namespace

std::int32_t TextForms::parseInteger(std::string_view text) {
  return parsed(core::parseInt(text), text, "an integer");
}

float TextForms::parseFloating(std::string_view text) {
  return parsed(core::parseFloat(text), text, "a number");
}

}  // namespace tlk2
