#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Rgba32.hpp"
#include "core/RgbaF.hpp"

// The text forms of numbers, flags and colours kept in save files. They are fixed: the
// decimal separator is always '.', the group separator ',', and nothing depends on the
// process locale. White space means space, tab, line feed, vertical tab, form feed and
// carriage return.
namespace core {

// Nearest integer, ties to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> -0).
double roundHalfToEven(double value);

// Plain decimal, a leading '-' when negative.
std::string formatInt(std::int32_t value);
// Decimal digits with an optional leading sign and surrounding white space; empty on junk
// or on a value outside the 32-bit range.
std::optional<std::int32_t> parseInt(std::string_view text);

// At most 7 significant digits, the 7th rounded half away from zero, no trailing zeros.
// Fixed notation while the decimal exponent (after that rounding) is in -4..6, otherwise
// exponent notation with an uppercase E, a sign and at least two digits: "1E-05",
// "1.234568E+07". Zero of either sign is "0"; infinities are "Infinity" and "-Infinity",
// not-a-number is "NaN".
std::string formatFloat(float value);
// Surrounding white space, a leading sign, group separators ',' in the integer part (after
// its first digit, ignored), a decimal point '.', and an exponent "e"/"E" with optional sign.
// "Infinity" and "NaN" read case-insensitively. Values beyond the float range read as an
// infinity, values too small as zero. Empty on junk.
std::optional<float> parseFloat(std::string_view text);

// "True" or "False".
std::string formatBool(bool value);
// "True" or "False" in any letter case, with surrounding white space allowed.
std::optional<bool> parseBool(std::string_view text);
// Exactly "True" or "False" and nothing else ("true" is not accepted), as the value codec reads flags.
std::optional<bool> parseBoolExact(std::string_view text);

// Eight uppercase hex digits RRGGBBAA, no '#'. Float channels go through toRgba32.
std::string formatColorHex(const RgbaF& colour);
std::string formatColorHex(const Rgba32& colour);
// An HTML colour "#RRGGBBAA", "#RRGGBB", "#RGBA" or "#RGB" (hex digits in either case;
// alpha opaque when absent; a single digit d stands for dd), channels byte / 255. Empty on junk.
std::optional<RgbaF> parseHtmlColor(std::string_view text);

}  // namespace core
