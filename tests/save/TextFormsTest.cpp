#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "core/InvariantText.hpp"
#include "save/SaveError.hpp"
#include "save/detail/TextForms.hpp"

namespace {

// Plain decimals are read straight; every text reads to the same float as the
// general reader gives it (bit for bit, the sign of zero included) or fails
// as that reader does.
TEST(TextForms, FloatsReadAsTheGeneralReaderReadsThem) {
  const char* texts[] = {"0",         "-0",           "1.5",          "-3.25",        "0.1",
                         "123456.7",  "00012.5",      "16777217",     "3.4028235",    "0.000001",
                         "12345678901234567890",      "0.0000000000000000001",        "123456789012345678901",
                         "1.234568E+08", "1E-05",     " 1.5",         "1.5 ",         "1,5",
                         "1.",        ".5",           "+2",           "-",            "",
                         "1.2.3",     "--1",          "1e",           "Infinity",     "x"};
  for (const char* text : texts) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    const std::optional<float> general = core::parseFloat(text);
    if (general) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(tlk2::TextForms::parseFloating(text)),
                std::bit_cast<std::uint32_t>(*general));
    } else {
      EXPECT_THROW(tlk2::TextForms::parseFloating(text), tlk2::ValueFormatError);
    }
  }
}

}  // namespace
