/*
 * Looks up and changes value records in a list by their Id. With duplicate Ids, typeOf answers
 * from the last entry and put changes the first.
 */
#include "save/detail/CustomValues.hpp"

#include <algorithm>

namespace tlk2 {

std::string CustomValues::typeOf(const List& list, std::string_view name) {
  const auto last =
      std::find_if(list.rbegin(), list.rend(), [&](const auto& entry) { return entry.Id == name; });
  return last == list.rend() ? "error" : last->Type;
}

bool CustomValues::exists(const List& list, std::string_view name) {
  return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Id == name; });
}

// Appends only when the name is absent, so put itself adds no duplicate; a present entry keeps its
// place.
void CustomValues::put(List& list, std::string_view name, std::string_view tag, std::string text) {
  const auto first =
      std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Id == name; });
  if (first == list.end()) {
    list.push_back({std::string(tag), std::string(name), std::move(text)});
    return;
  }
  first->Type = tag;
  first->Value = std::move(text);
}

}  // namespace tlk2
