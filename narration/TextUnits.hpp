#pragma once

#include <string>
#include <string_view>

namespace Voxtale {

// Subtitles are typed in 16-bit character units, as the text widgets count
// them. These convert between the widgets' UTF-8 text and those units;
// malformed input and unpaired surrogates read as the replacement character.
std::u16string toTextUnits(std::string_view utf8);
std::string fromTextUnits(std::u16string_view units);

// Whether the unit at `at` is the first half of a surrogate pair.
bool startsPair(std::u16string_view units, std::size_t at);

}  // namespace Voxtale
