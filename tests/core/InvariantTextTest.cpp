/*
 * Checks that numbers, booleans and colours turn into text and are read back the same way whatever
 * locale the process runs under. The tests are mostly tables of input and expected output, where
 * an empty optional stands for text the parser must reject. One float table serves two tests: the
 * first uses the locale already in force, the second a comma-decimal locale that a fixture
 * installs beforehand and removes afterwards. Floats and colours are also sent through writer and
 * reader in turn to show what survives the trip.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "core/InvariantText.hpp"

namespace {

using core::RgbaF;

constexpr float kInf = std::numeric_limits<float>::infinity();

struct FloatText {
  float value;
  const char* text;
};

// At most seven significant digits are kept and trailing zeros are dropped, so 1/3 gives
// 0.3333333. The rounded value picks the form: from 0.0001 up to 9999999 it is fixed, outside that
// it has an exponent with a sign and at least two digits. Both zeros print as 0.
const FloatText kFloatTexts[] = {
    {0.1f, "0.1"},
    {1.5f, "1.5"},
    {-2.0f, "-2"},
    {0.0f, "0"},
    {-0.0f, "0"},
    {100.0f, "100"},
    {123.456f, "123.456"},
    {1.0f / 3.0f, "0.3333333"},
    {2.0f / 3.0f, "0.6666667"},
    {1234567.0f, "1234567"},
    {9999999.0f, "9999999"},
    {12345678.0f, "1.234568E+07"},
    {123456789.0f, "1.234568E+08"},
    {1e7f, "1E+07"},
    {3.4028235e38f, "3.402823E+38"},
    {0.0001f, "0.0001"},
    {0.000123456789f, "0.0001234568"},
    {0.00001f, "1E-05"},
    {-0.00001234f, "-1.234E-05"},
    {1.5e-10f, "1.5E-10"},
    {1e-45f, "1.401298E-45"},
    // Rounding carries into a new digit, and across the fixed/exponent boundary.
    {0x1.fffffep+0f, "2"},  // 1.99999988
    {-0x1.fffffep+0f, "-2"},
    {9.9999997e-5f, "0.0001"},
    {999999.97f, "1000000"},
    // Exact ties at the 8th digit round away from zero.
    {1234566.5f, "1234567"},
    {12345665.0f, "1.234567E+07"},
    {-1234566.5f, "-1234567"},
    {kInf, "Infinity"},
    {-kInf, "-Infinity"},
    {std::numeric_limits<float>::quiet_NaN(), "NaN"},
};

TEST(InvariantText, FloatTextForms) {
  for (const FloatText& c : kFloatTexts) {
    EXPECT_EQ(core::formatFloat(c.value), c.text) << "value " << c.value;
  }
}

struct FloatParse {
  const char* text;
  std::optional<float> value;
};

TEST(InvariantText, FloatParseAcceptsTheNumberGrammarAndRejectsJunk) {
  // Too large a number becomes infinity and too small a one zero; neither is rejected. The long
  // fraction is 1e-51, which a float can't hold, yet with its exponent it is 1e9, so the two must
  // be combined before narrowing.
  const FloatParse cases[] = {
      {"1.5", 1.5f},
      {"  -2.25\t\n", -2.25f},
      {"+3", 3.0f},
      {"1,234.5", 1234.5f},
      {"1,5", 15.0f},  // ',' groups digits, it is never a decimal separator
      {".5", 0.5f},
      {"5.", 5.0f},
      {"1E-05", 1e-5f},
      {"1.234568E+07", 12345680.0f},
      {"2e3", 2000.0f},
      {"-0", -0.0f},
      {"Infinity", kInf},
      {"-infinity", -kInf},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e-400", 0.0f},
      {"0.000000000000000000000000000000000000000000000000001e60", 1e9f},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {",5", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"1 2", std::nullopt},
      {"0x10", std::nullopt},
      {"1.5f", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1.5,0", std::nullopt},
  };
  for (const FloatParse& c : cases) {
    const std::optional<float> parsed = core::parseFloat(c.text);
    // Stops at a mismatch, because the checks below read *c.value whenever parsed holds a value.
    ASSERT_EQ(parsed.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (parsed) {
      EXPECT_EQ(*parsed, *c.value) << '"' << c.text << '"';
      // -0.0 and 0.0 compare equal, so only the sign bit shows that "-0" kept its sign.
      EXPECT_EQ(std::signbit(*parsed), std::signbit(*c.value)) << '"' << c.text << '"';
    }
  }
  // NaN is unequal even to itself, so it can't sit in the table above.
  const std::optional<float> nan = core::parseFloat(" NaN ");
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
}

TEST(InvariantText, FloatTextReadsBackToSevenDigits) {
  std::vector<float> values;
  // Starts at the smallest normal float and multiplies by about e squared, crossing the range in
  // 88 steps. The last v is near 4.3e37, which leaves room for the factor 1.37 below; a different
  // step could push that product to infinity.
  for (float v = 1.1754944e-38f; v < 3e38f; v *= 7.389f) {
    values.push_back(v);
    values.push_back(-v * 1.37f);
  }
  for (const float v : {0.1f, 0.2f, 0.7f, 1.0f / 7.0f, 16777215.0f, 65.4321f}) {
    values.push_back(v);
  }
  for (const float v : values) {
    const std::string text = core::formatFloat(v);
    const std::optional<float> back = core::parseFloat(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Rounding to seven digits moves a value by at most half a unit of the seventh digit. That is
    // 5e-7 of the value at worst, when its digits are close to 1.000000.
    EXPECT_LE(std::fabs(*back - v), std::fabs(v) * 5e-7f) << text;
    // The value read back may differ from v, but it must print the same text, so further round
    // trips lose nothing more.
    EXPECT_EQ(core::formatFloat(*back), text);
  }
}

TEST(InvariantText, IntegerForms) {
  // The lowest value is written as a subtraction because 2147483648 does not fit an int, and
  // negating that literal would give a wider type.
  const std::pair<std::int32_t, const char*> formatted[] = {
      {0, "0"}, {-7, "-7"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};
  for (const auto& [value, text] : formatted) {
    SCOPED_TRACE(text);
    EXPECT_EQ(core::formatInt(value), text);
  }

  // Unlike the float grammar, no grouping comma or decimal point is accepted. One step past either
  // limit is rejected, not wrapped or clamped.
  const std::pair<const char*, std::optional<std::int32_t>> parsed[] = {
      {"42", 42},
      {" \t-17\r\n", -17},
      {"+5", 5},
      {"-0", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"12a", std::nullopt},
      {"1.0", std::nullopt},
      {"1,000", std::nullopt},
      {"- 5", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& [text, value] : parsed) {
    EXPECT_EQ(core::parseInt(text), value) << '"' << text << '"';
  }
}

TEST(InvariantText, BoolForms) {
  EXPECT_EQ(core::formatBool(true), "True");
  EXPECT_EQ(core::formatBool(false), "False");

  // The lenient reader ignores case and surrounding blanks; the exact one takes only the two
  // spellings that formatBool writes.
  struct BoolParse {
    const char* text;
    std::optional<bool> lenient;
    std::optional<bool> exact;
  };
  const BoolParse cases[] = {
      {"True", true, true},
      {"False", false, false},
      {"true", true, std::nullopt},
      {"FALSE", false, std::nullopt},
      {" True ", true, std::nullopt},
      {"yes", std::nullopt, std::nullopt},
      {"1", std::nullopt, std::nullopt},
      {"Tru", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const BoolParse& c : cases) {
    EXPECT_EQ(core::parseBool(c.text), c.lenient) << '"' << c.text << '"';
    EXPECT_EQ(core::parseBoolExact(c.text), c.exact) << '"' << c.text << '"';
  }
}

TEST(InvariantText, RoundHalfToEven) {
  // A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 1e300 must come back
  // unchanged, which rules out a detour through an integer type.
  const std::pair<double, double> cases[] = {
      {0.5, 0.0},   {1.5, 2.0},  {2.5, 2.0},      {3.5, 4.0},   {-0.5, -0.0},   {-1.5, -2.0},
      {-2.5, -2.0}, {2.49, 2.0}, {2.500001, 3.0}, {-2.7, -3.0}, {127.5, 128.0}, {1e300, 1e300},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(core::roundHalfToEven(input), expected) << input;
  }
  // The table can't tell -0.0 from 0.0, so the sign of a negative input rounded to zero is checked
  // here.
  EXPECT_TRUE(std::signbit(core::roundHalfToEven(-0.4)));
}

TEST(InvariantText, ColourHexForms) {
  // Each channel is clamped to 0..1, scaled by 255 and rounded half to even, then written as two
  // uppercase digits: 0.5 becomes 127.5, then 128, then 80.
  const std::pair<RgbaF, const char*> cases[] = {
      {{1.0f, 0.5f, 0.0f, 1.0f}, "FF8000FF"},
      {{0.0f, 0.0f, 0.0f, 0.0f}, "00000000"},
      {{1.2f, -0.1f, 0.25f, 0.75f}, "FF0040BF"},  // clamped; 63.75 -> 64, 191.25 -> 191
      {{2.5f / 255.0f, 4.5f / 255.0f, 5.5f / 255.0f, 1.0f}, "020406FF"},  // ties go to even
      {{10.0f / 255.0f, 171.0f / 255.0f, 205.0f / 255.0f, 239.0f / 255.0f}, "0AABCDEF"},
  };
  for (const auto& [colour, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(core::formatColorHex(colour), text);
  }
}

TEST(InvariantText, HtmlColourParse) {
  const auto bytes = [](float r, float g, float b, float a) {
    return RgbaF{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  };
  // Short forms double each digit, so #F80 reads as FF 88 00, or 255, 136, 0. Without alpha digits
  // the colour is opaque. The leading # is required and blanks are not skipped.
  const std::pair<const char*, std::optional<RgbaF>> cases[] = {
      {"#FF8000FF", bytes(255, 128, 0, 255)},
      {"#0aabcdef", bytes(10, 171, 205, 239)},
      {"#FF8000", bytes(255, 128, 0, 255)},
      {"#F80", bytes(255, 136, 0, 255)},
      {"#F808", bytes(255, 136, 0, 136)},
      {"FF8000FF", std::nullopt},
      {"#FF800", std::nullopt},
      {"#FF8000FF00", std::nullopt},
      {"#GG0000", std::nullopt},
      {"#", std::nullopt},
      {"", std::nullopt},
      {" #FFF", std::nullopt},
  };
  for (const auto& [text, colour] : cases) {
    EXPECT_EQ(core::parseHtmlColor(text), colour) << '"' << text << '"';
  }
  // What the writer produces, the reader takes back exactly (as bytes).
  const RgbaF original{0.2f, 0.4f, 0.6f, 0.8f};
  // The writer leaves out the # that the reader insists on, so it is added here.
  const std::optional<RgbaF> back = core::parseHtmlColor("#" + core::formatColorHex(original));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(core::toRgba32(*back), core::toRgba32(original));
}

// Switches the process to a locale whose decimal separator is ',' for the test's duration.
class CommaLocale : public testing::Test {
 protected:
  // Tries names until one is installed and really uses a comma. A successful setlocale has already
  // changed the process, so when no name fits, the C locale is put back before skipping.
  void SetUp() override {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8",
                             "nl_NL.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "de_DE", "fr_FR"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) {
        if (std::localeconv()->decimal_point[0] == ',') {
          // C++ streams follow the global std::locale, which setlocale leaves alone. If the
          // library does not know the name it throws, and the test goes on with the C locale
          // switched by itself.
          try {
            std::locale::global(std::locale(name));
          } catch (const std::runtime_error&) {
          }
          active_ = true;
          return;
        }
      }
    }
    std::setlocale(LC_ALL, "C");
    GTEST_SKIP() << "no locale with a ',' decimal separator is installed";
  }

  // Runs after a skipped test too, so the tests that follow start from the classic locale.
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
  }

  bool active_ = false;
};

TEST_F(CommaLocale, TextFormsIgnoreTheProcessLocale) {
  ASSERT_TRUE(active_);
  for (const FloatText& c : kFloatTexts) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(core::formatFloat(c.value), c.text);
  }
  EXPECT_EQ(core::parseFloat("1.5"), 1.5f);
  // Here the locale would read this as one and a half; the comma must still only group digits,
  // giving 15.
  EXPECT_EQ(core::parseFloat("1,5"), 15.0f);
  EXPECT_EQ(core::parseFloat("1.234568E+07"), 12345680.0f);
  EXPECT_EQ(core::formatInt(-1234567), "-1234567");
  EXPECT_EQ(core::parseInt("1234567"), 1234567);
}

}  // namespace
