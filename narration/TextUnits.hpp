#pragma once

#include <string>
#include <string_view>

namespace Voxtale {

// Subtitles are typed in 16-bit character units, as the text widgets count
// them. These convert between the widgets' UTF-8 text and those units; a
// surrogate cut off from its partner (mid-typing) is kept as its own 3-byte
// sequence so that the unit count survives the round trip.
std::u16string toTextUnits(std::string_view utf8);
std::string fromTextUnits(std::u16string_view units);

}  // namespace Voxtale
