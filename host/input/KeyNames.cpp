/*
 * Accepts or refuses a key name by exact match: a single capital letter, an entry of the fixed
 * list, or a prefix followed by a number in range. Nothing is trimmed or case-folded, so "a" and "
 * Space" are refused.
 */
#include "host/input/KeyNames.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace host {
namespace {

constexpr std::array<std::string_view, 25> kNamedKeys{
    "Escape",     "Return",      "Space",        "Tab",        "Backspace",   "Delete",       "Insert",
    "Home",       "End",         "PageUp",       "PageDown",   "UpArrow",     "DownArrow",    "LeftArrow",
    "RightArrow", "CapsLock",    "LeftShift",    "RightShift", "LeftControl", "RightControl", "LeftAlt",
    "RightAlt",   "LeftCommand", "RightCommand", "KeypadEnter"};

// `name` is `prefix` followed by a number from `first` to `last`, without leading zeros.
bool isNumbered(std::string_view name, std::string_view prefix, int first, int last) {
  if (!name.starts_with(prefix)) return false;
  const std::string_view digits = name.substr(prefix.size());
  // A leading zero is refused so that each key has one spelling: "F1" passes and "F01" does not,
  // while a lone "0" is kept for "Alpha0".
  if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return false;
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // from_chars stops at the first character that is not a digit, so the end check is what refuses
  // "F1x".
  return error == std::errc() && end == digits.data() + digits.size() && number >= first && number <= last;
}

}  // namespace

bool isKeyName(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return true;
  const bool listed = std::find(kNamedKeys.begin(), kNamedKeys.end(), name) != kNamedKeys.end();
  return listed || isNumbered(name, "Alpha", 0, 9) || isNumbered(name, "Keypad", 0, 9) ||
         isNumbered(name, "F", 1, 15);
}

}  // namespace host
