/*
 * Pins which strings isKeyName accepts as key names, with exact spelling and case.
 */
#include <gtest/gtest.h>

#include "host/input/KeyNames.hpp"

namespace host {
namespace {

TEST(KeyNamesTest, KnowsTheHostsKeyNamesExactlyAsWritten) {
  for (const char* known : {"A",       "Z",           "Alpha0",   "Alpha9",     "Keypad5",   "KeypadEnter",
                            "F1",      "F12",         "F15",      "Escape",     "Return",    "Space",
                            "Tab",     "Backspace",   "UpArrow",  "RightArrow", "LeftShift", "RightControl",
                            "LeftAlt", "LeftCommand", "PageDown", "CapsLock"}) {
    EXPECT_TRUE(isKeyName(known)) << known;
  }
  // Mostly near misses: wrong case, numbers out of range or with a leading zero, and prefixes
  // without their digit. F15 is accepted above, so F16 marks the upper end of the function keys.
  for (const char* unknown : {"", "a", "escape", "Escpe", "Esc", "AB", "7", "Alpha10", "Alpha01", "Alpha",
                              "F0", "F16", "F01", "Keypad", "Up", "Left Shift", " Space"}) {
    EXPECT_FALSE(isKeyName(unknown)) << '"' << unknown << '"';
  }
}

}  // namespace
}  // namespace host
