/*
 * Converts integers, floats, flags and colours to text and back, independent of the locale. The
 * readers return an empty optional for text they reject, and leftover characters count as junk.
 * parseInt, parseFloat and parseBool share trim, so white space is allowed at the ends but not
 * inside. formatFloat takes seven digits and an exponent from roundQuickly, or from roundExactly
 * when that declines, and then only lays them out. parseFloat goes the other way: it rebuilds the
 * text in a plain form for std::from_chars and settles out-of-range results itself.
 */
#include "core/InvariantText.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace core {

namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The result is a view into the caller's characters and must not outlive them; text of nothing but
// white space comes back empty.
std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// Only `text` is folded, so lowerWord must already be lowercase: a capital in it would never
// match.
bool equalsIgnoreCase(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
    if (c != lowerWord[i]) {
      return false;
    }
  }
  return true;
}

int hexValue(char c) {
  if (isDigit(c)) {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// roundQuickly's bounds 1e6 and 1e7 and its carry test, and the switch to exponent notation in
// formatFloat, are written for 7 digits and must change with this.
constexpr int kFloatDigits = 7;

}  // namespace

double roundHalfToEven(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 4503599627370496.0) {  // 2^52: already whole
    return value;
  }
  const double lower = std::floor(value);
  // Never negative, so one test serves both signs: -2.5 gives lower -3 and fraction 0.5, and as -3
  // is odd the result is -2.
  const double fraction = value - lower;
  double result = lower;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0)) {
    result = lower + 1.0;
  }
  // Restores the sign lost when a negative value rounds to zero: -0.5 has lower -1, and adding 1
  // gives +0.
  return std::copysign(result, value);
}

std::string formatInt(std::int32_t value) {
  std::array<char, 16> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::optional<std::int32_t> parseInt(std::string_view text) {
  text = trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (!isDigit(c)) {
      return std::nullopt;
    }
    magnitude = magnitude * 10 + (c - '0');
    // Tested after each digit, so long input cannot overflow the 64-bit magnitude. The limit is
    // one above the int32 maximum to let -2147483648 through; the positive value is rejected after
    // the loop.
    if (magnitude > 2147483648LL) {
      return std::nullopt;
    }
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

namespace {

// Rounds the exact decimal expansion of `magnitude` to 7 significant digits,
// halves away from zero. Slow but exact for every float.
void roundExactly(float magnitude, std::array<char, kFloatDigits>& digits, int& exponent) {
  // Enough digits to hold the exact decimal expansion of any float.
  std::array<char, 160> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                     std::chars_format::scientific, 120);
  const std::string_view exact(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
  // exact = "d.ddd...e[+-]xx"
  const std::size_t ePos = exact.find('e');
  // std::from_chars accepts a leading '-' but not '+', so a plus is stepped over and a minus is
  // kept.
  std::from_chars(exact.data() + ePos + (exact[ePos + 1] == '+' ? 2 : 1), exact.data() + exact.size(),
                  exponent);

  digits[0] = exact[0];
  for (int i = 1; i < kFloatDigits; ++i) {
    digits[i] = exact[static_cast<std::size_t>(i) + 1];
  }
  // Index 8 holds the eighth significant digit, as the point takes index 1. The expansion is
  // exact, so this digit alone tells whether the rest is at least a half.
  if (exact[kFloatDigits + 1] >= '5') {
    int i = kFloatDigits - 1;
    // Carries through trailing nines: 1299999 becomes 1300000. With seven nines the loop runs off
    // the front, and the value becomes 1000000 with the exponent one higher.
    while (i >= 0 && digits[i] == '9') {
      digits[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits[i];
    } else {
      digits[0] = '1';
      ++exponent;
    }
  }
}

// The same rounding in double arithmetic: scaling by an exact power of ten
// rounds once, so the scaled value is off by at most about 1e-9. Declines (and
// leaves the work to roundExactly) when that could matter: near a half, and for
// magnitudes beyond the exact powers of ten.
bool roundQuickly(float magnitude, std::array<char, kFloatDigits>& digits, int& exponent) {
  // 10^22 is the largest power of ten a double holds exactly. Stopping there limits this routine
  // to decimal exponents from -16 to 28.
  static constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr int kLargestPower = static_cast<int>(kPowersOfTen.size()) - 1;
  const double value = magnitude;
  // value * 10^(6 - decimalExponent), which belongs in [1e6, 1e7).
  const auto scaled = [&](int decimalExponent, double& out) {
    const int power = kFloatDigits - 1 - decimalExponent;
    if (power > kLargestPower || -power > kLargestPower) return false;
    out = power >= 0 ? value * kPowersOfTen[static_cast<std::size_t>(power)]
                     : value / kPowersOfTen[static_cast<std::size_t>(-power)];
    return true;
  };
  // Only a first guess, since log10 can round across a whole number near a power of ten. The range
  // test below shifts it by one and scales again from the original value, which avoids a second
  // rounding error.
  int decimalExponent = static_cast<int>(std::floor(std::log10(value)));
  double mantissa = 0.0;
  if (!scaled(decimalExponent, mantissa)) return false;
  if (mantissa >= 1e7 || mantissa < 1e6) {
    decimalExponent += mantissa >= 1e7 ? 1 : -1;
    if (!scaled(decimalExponent, mantissa)) return false;
  }
  const double whole = std::floor(mantissa);
  const double fraction = mantissa - whole;
  // This close to a half, the scaling error could tip the decision. Exact ties stop here too, so
  // the comparison below never has to break one.
  if (std::fabs(fraction - 0.5) < 1e-7) return false;
  auto rounded = static_cast<std::uint32_t>(whole) + (fraction > 0.5 ? 1u : 0u);
  // A mantissa such as 9999999.8 rounds up to eight digits, so it is rewritten as 1000000 with the
  // next exponent.
  if (rounded == 10000000u) {
    rounded = 1000000u;
    ++decimalExponent;
  }
  for (int i = kFloatDigits - 1; i >= 0; --i) {
    digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + rounded % 10u);
    rounded /= 10u;
  }
  exponent = decimalExponent;
  return true;
}

}  // namespace

std::string formatFloat(float value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value < 0.0f ? "-Infinity" : "Infinity";
  }
  // Also catches -0, and keeps zero away from the logarithm in roundQuickly.
  if (value == 0.0f) {
    return "0";
  }

  std::array<char, kFloatDigits> digits{};
  int exponent = 0;
  if (!roundQuickly(std::fabs(value), digits, exponent)) roundExactly(std::fabs(value), digits, exponent);
  int count = kFloatDigits;
  // Dropping zeros leaves the exponent alone: 1200 becomes digits "12" with exponent 3, and the
  // fixed layout below puts the zeros back.
  while (count > 1 && digits[count - 1] == '0') {
    --count;
  }

  std::string out;
  if (value < 0.0f) {
    out += '-';
  }
  // The exponent is the one after rounding. 12345678 has digits 1234568 and exponent 7, so it
  // prints as "1.234568E+07".
  if (exponent < -4 || exponent > 6) {
    out += digits[0];
    if (count > 1) {
      out += '.';
      out.append(digits.data() + 1, static_cast<std::size_t>(count - 1));
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
      out += '0';
    }
    out += std::to_string(magnitude);
  } else if (exponent >= 0) {
    for (int i = 0; i <= exponent; ++i) {
      out += i < count ? digits[i] : '0';
    }
    if (count > exponent + 1) {
      out += '.';
      out.append(digits.data() + exponent + 1, static_cast<std::size_t>(count - exponent - 1));
    }
  } else {
    out += "0.";
    // Exponent -1 needs no zero after the point. 0.05 has digit 5 and exponent -2, so it gets one.
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out.append(digits.data(), static_cast<std::size_t>(count));
  }
  return out;
}

std::optional<float> parseFloat(std::string_view text) {
  text = trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (equalsIgnoreCase(text, "infinity")) {
    return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  }
  if (equalsIgnoreCase(text, "nan")) {
    return std::numeric_limits<float>::quiet_NaN();
  }

  // Rebuild the number in the plain form the standard reader takes: digits, '.', digits, 'e', exponent.
  std::string plain;
  std::size_t pos = 0;
  int integerDigits = 0;
  int fractionDigits = 0;
  // Commas are skipped wherever they follow a first digit, with no check for groups of three:
  // "1,234" and "12,34" both read as 1234.
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (isDigit(c)) {
      plain += c;
      ++integerDigits;
    } else if (c == ',' && integerDigits > 0) {
      continue;
    } else {
      break;
    }
  }
  if (pos < text.size() && text[pos] == '.') {
    plain += '.';
    for (++pos; pos < text.size() && isDigit(text[pos]); ++pos) {
      plain += text[pos];
      ++fractionDigits;
    }
  }
  // A lone point or sign is junk, but "5." and ".5" pass.
  if (integerDigits + fractionDigits == 0) {
    return std::nullopt;
  }
  int exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t p = pos + 1;
    bool negativeExponent = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
      negativeExponent = text[p] == '-';
      ++p;
    }
    if (p >= text.size() || !isDigit(text[p])) {
      return std::nullopt;
    }
    // Digits beyond the cap are still consumed, so an overlong exponent does not make the text
    // junk.
    for (; p < text.size() && isDigit(text[p]); ++p) {
      if (exponent < 100000) {  // far beyond any float; stop before overflowing
        exponent = exponent * 10 + (text[p] - '0');
      }
    }
    if (negativeExponent) {
      exponent = -exponent;
    }
    pos = p;
  }
  if (pos != text.size()) {
    return std::nullopt;
  }
  plain += 'e';
  plain += std::to_string(exponent);

  float value = 0.0f;
  const auto result =
      std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::general);
  // from_chars reports overflow and underflow with the same code and leaves `value` unchanged, so
  // they are told apart here.
  if (result.ec == std::errc::result_out_of_range) {
    // Decide between overflow and underflow from the position of the first significant digit.
    const std::size_t first = plain.find_first_of("123456789");
    const int integerLength = integerDigits;
    const std::size_t firstIndex = first == std::string::npos ? 0 : first;
    const int leading =
        static_cast<int>(firstIndex) - (firstIndex > static_cast<std::size_t>(integerLength) ? 1 : 0);
    // Decimal exponent of the leading digit. "1e39" gives 1 - 0 - 1 + 39 = 39, hence infinity;
    // "0.001e-50" gives 1 - 3 - 1 - 50 = -53, hence zero. Values outside the float range lie far
    // from exponent 0, so the sign is enough.
    const int magnitude = integerLength - leading - 1 + exponent;
    value = magnitude > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
  } else if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
    return std::nullopt;
  }
  // Applied last, so "-0" and negative underflow give negative zero.
  return negative ? -value : value;
}

std::string formatBool(bool value) { return value ? "True" : "False"; }

std::optional<bool> parseBool(std::string_view text) {
  text = trim(text);
  if (equalsIgnoreCase(text, "true")) {
    return true;
  }
  if (equalsIgnoreCase(text, "false")) {
    return false;
  }
  return std::nullopt;
}

std::optional<bool> parseBoolExact(std::string_view text) {
  if (text == "True") {
    return true;
  }
  if (text == "False") {
    return false;
  }
  return std::nullopt;
}

std::string formatColorHex(const RgbaF& colour) { return formatColorHex(toRgba32(colour)); }

std::string formatColorHex(const Rgba32& colour) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(8);
  // The list order fixes the text order, and two digits per channel keep leading zeros: 10 becomes
  // "0A".
  for (const std::uint8_t channel : {colour.r, colour.g, colour.b, colour.a}) {
    out += kHex[channel >> 4];
    out += kHex[channel & 0xF];
  }
  return out;
}

std::optional<RgbaF> parseHtmlColor(std::string_view text) {
  if (text.empty() || text.front() != '#') {
    return std::nullopt;
  }
  text.remove_prefix(1);
  const std::size_t size = text.size();
  if (size != 3 && size != 4 && size != 6 && size != 8) {
    return std::nullopt;
  }
  const bool shortForm = size <= 4;
  const std::size_t width = shortForm ? 1 : 2;
  std::array<int, 4> channels{0, 0, 0, 255};
  for (std::size_t i = 0; i * width < size; ++i) {
    int channel = 0;
    for (std::size_t k = 0; k < width; ++k) {
      const int digit = hexValue(text[i * width + k]);
      if (digit < 0) {
        return std::nullopt;
      }
      channel = channel * 16 + digit;
    }
    // Times 17 repeats a hex digit: A is 10, and 10 * 17 = 170 = 0xAA.
    channels[i] = shortForm ? channel * 17 : channel;
  }
  return toRgbaF(Rgba32{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                        static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3])});
}

}  // namespace core
