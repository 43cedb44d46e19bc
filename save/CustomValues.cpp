/*
 * Stores values as tagged text in plain lists and converts them through the codec of the type
 * asked for. Name, tag and text travel together, so a read has to match both name and tag.
 */
#include "save/CustomValues.hpp"

#include <algorithm>
#include <cstdint>

#include "core/Quat.hpp"
#include "core/Rgba32.hpp"
#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "save/detail/ValueCodec.hpp"

namespace tlk2 {

template <class T>
T CustomValues::get(const List& list, std::string_view name) {
  T result = ValueCodec<T>::fallback();
  for (const TLK2_CustomValue& entry : list) {
    // Each match overwrites the result, so the last one stays: int entries "1" and "2" of one name
    // give 2, while a float entry of that name is skipped.
    if (entry.Type == ValueCodec<T>::tag && entry.Id == name) ValueCodec<T>::decode(entry.Value, result);
  }
  return result;
}

template <class T>
void CustomValues::set(List& list, std::string_view name, const T& value) {
  put(list, name, ValueCodec<T>::tag, ValueCodec<T>::encode(value));
}

// The template bodies are visible only in this source, so a value type without a line here would
// fail to link in other sources.
#define TLK2_CUSTOM_VALUE_TYPE(T)                                           \
  template T CustomValues::get<T>(const List& list, std::string_view name); \
  template void CustomValues::set<T>(List & list, std::string_view name, const T& value);
TLK2_CUSTOM_VALUE_TYPE(bool)
TLK2_CUSTOM_VALUE_TYPE(std::string)
TLK2_CUSTOM_VALUE_TYPE(std::int32_t)
TLK2_CUSTOM_VALUE_TYPE(float)
TLK2_CUSTOM_VALUE_TYPE(core::Rgba32)
TLK2_CUSTOM_VALUE_TYPE(core::Vec2)
TLK2_CUSTOM_VALUE_TYPE(core::Quat)
TLK2_CUSTOM_VALUE_TYPE(core::Vec3)
#undef TLK2_CUSTOM_VALUE_TYPE

std::string CustomValues::typeOf(const List& list, std::string_view name) {
  const auto last =
      std::find_if(list.rbegin(), list.rend(), [&](const auto& entry) { return entry.Id == name; });
  return last == list.rend() ? "error" : last->Type;
}

bool CustomValues::exists(const List& list, std::string_view name) {
  return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Id == name; });
}

void CustomValues::put(List& list, std::string_view name, std::string_view tag, std::string text) {
  const auto first =
      std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Id == name; });
  if (first == list.end()) {
    list.push_back({std::string(tag), std::string(name), std::move(text)});
    return;
  }
  // The tag changes with the text: a name that held an int and is now set as a string no longer
  // matches an int read.
  first->Type = tag;
  first->Value = std::move(text);
}

}  // namespace tlk2
