/*
 * Converts text between UTF-8 and 16-bit units one code point at a time. On the way in, decodeUtf8
 * moves a shared index through the bytes and appendUnits writes one or two units; on the way back,
 * startsPair decides whether two units join into one code point. Bad input becomes a replacement
 * character and the conversion carries on, so neither direction reports failure.
 */
#include "narration/TextUnits.hpp"

#include <cstdint>

namespace Voxtale {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

void appendUnits(std::u16string& out, char32_t code) {
  if (code < 0x10000) {
    out += static_cast<char16_t>(code);
    return;
  }
  // Code points above 0xFFFF need a pair: 0x1F600 less 0x10000 is 0xF600, whose upper bits give
  // 0xD83D and lower ten bits 0xDE00.
  code -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (code >> 10));
  out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

// The code point starting at `at` (advanced past it); malformed bytes read as one replacement each.
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<std::uint8_t>(text[at++]);
  if (lead < 0x80) return lead;
  int continuation = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : (lead >= 0xC0 ? 1 : -1));
  if (continuation < 0 || lead >= 0xF8) return replacement;
  // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or three
  // continuation bytes.
  char32_t code = lead & (0x3F >> continuation);
  for (; continuation > 0; --continuation) {
    // The byte that breaks the sequence is not consumed, so the next call starts on it: 0xC3 0x41
    // reads as a replacement followed by "A".
    if (at >= text.size() || (static_cast<std::uint8_t>(text[at]) & 0xC0) != 0x80) return replacement;
    code = (code << 6) | (static_cast<std::uint8_t>(text[at++]) & 0x3F);
  }
  return code;
}

}  // namespace

std::u16string toTextUnits(std::string_view utf8) {
  std::u16string units;
  std::size_t at = 0;
  while (at < utf8.size()) appendUnits(units, decodeUtf8(utf8, at));
  return units;
}

std::string fromTextUnits(std::u16string_view units) {
  std::string utf8;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    if (startsPair(units, i)) {
      // The increment consumes the second half, so the loop does not meet it again as an unpaired
      // unit; startsPair has already checked that it exists.
      appendUtf8(utf8, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
    } else {
      appendUtf8(utf8, isHighSurrogate(unit) || isLowSurrogate(unit) ? replacement : unit);
    }
  }
  return utf8;
}

bool startsPair(std::u16string_view units, std::size_t at) {
  return at + 1 < units.size() && isHighSurrogate(units[at]) && isLowSurrogate(units[at + 1]);
}

}  // namespace Voxtale
