/*
 * Pins how typed values are kept as entries of type, name and text, and how they are read back.
 * Setting goes by name alone, while reading needs name and type to match and otherwise gives a
 * default. Many tests compare the stored text itself, because a changed text form could still
 * survive a round trip and go unnoticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Euler.hpp"
#include "core/Quat.hpp"
#include "core/Rgba32.hpp"
#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "save/CustomValues.hpp"
#include "save/SaveError.hpp"

namespace {

using tlk2::CustomValues;
using List = CustomValues::List;

// A quaternion and its negative describe the same rotation, so for unit quaternions the dot
// product may be near 1 or -1; the inner abs accepts both.
bool sameRotation(const core::Quat& a, const core::Quat& b) {
  return std::abs(std::abs(core::Quat::dot(a, b)) - 1.f) < 1e-5f;
}

// The float takes the place of the int, so one entry is left. Reading it as an int finds no entry
// of that type and gives 0 instead of converting 2.5.
TEST(TypedValues, SetReplacesTheEntryOfThatNameWhateverItsType) {
  List list;
  CustomValues::set<std::int32_t>(list, "Coins", 5);
  CustomValues::set<float>(list, "Coins", 2.5f);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], (tlk2::TLK2_CustomValue{"float", "Coins", "2.5"}));
  EXPECT_EQ(CustomValues::get<std::int32_t>(list, "Coins"), 0);
  EXPECT_EQ(CustomValues::typeOf(list, "Coins"), "float");
  EXPECT_TRUE(CustomValues::exists(list, "Coins"));
}

// Tint sits between a and b and must stay at index 1 when it is set again; it is neither moved to
// the end nor added twice.
TEST(TypedValues, SetKeepsThePositionOfTheReplacedEntry) {
  List list;
  CustomValues::set<std::int32_t>(list, "a", 1);
  CustomValues::set<core::Rgba32>(list, "Tint", {255, 128, 0, 255});
  CustomValues::set<std::int32_t>(list, "b", 2);
  EXPECT_EQ(list[1].Value, "255|128|0|255");
  CustomValues::set<core::Rgba32>(list, "Tint", {1, 2, 3, 4});
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].Value, "1|2|3|4");
  EXPECT_EQ(CustomValues::get<core::Rgba32>(list, "Tint"), (core::Rgba32{1, 2, 3, 4}));
}

// Not every default is all zeros: a colour is opaque black, a rotation is the identity, and the
// type of a missing name is the text "error".
TEST(TypedValues, MissingNamesGiveTheDefaults) {
  const List list{{"int", "Other", "3"}};
  EXPECT_FALSE(CustomValues::get<bool>(list, "x"));
  EXPECT_EQ(CustomValues::get<std::string>(list, "x"), "");
  EXPECT_EQ(CustomValues::get<std::int32_t>(list, "x"), 0);
  EXPECT_EQ(CustomValues::get<float>(list, "x"), 0.f);
  EXPECT_EQ(CustomValues::get<core::Rgba32>(list, "x"), (core::Rgba32{0, 0, 0, 255}));
  EXPECT_EQ(CustomValues::get<core::Vec2>(list, "x"), core::Vec2::zero());
  EXPECT_EQ(CustomValues::get<core::Quat>(list, "x"), core::Quat::identity());
  EXPECT_EQ(CustomValues::get<core::Vec3>(list, "x"), core::Vec3::zero());
  EXPECT_EQ(CustomValues::typeOf(list, "x"), "error");
  EXPECT_FALSE(CustomValues::exists(list, "x"));
}

// Reading as int passes 1 and ends at 7, while reading as string still finds "s" although an int
// follows it. The type comes from the last entry of that name, and "other" after it has no effect.
TEST(TypedValues, TheLastMatchingEntryDecides) {
  const List list{{"int", "n", "1"}, {"string", "n", "s"}, {"int", "n", "7"}, {"int", "other", "9"}};
  EXPECT_EQ(CustomValues::get<std::int32_t>(list, "n"), 7);
  EXPECT_EQ(CustomValues::typeOf(list, "n"), "int");
  EXPECT_EQ(CustomValues::get<std::string>(list, "n"), "s");
}

TEST(TypedValues, BoolReadsOnlyExactTrueAndFalse) {
  EXPECT_TRUE(CustomValues::get<bool>(List{{"bool", "b", "True"}}, "b"));
  EXPECT_FALSE(CustomValues::get<bool>(List{{"bool", "b", "true"}}, "b"));
  // Other text leaves the result as the earlier entries made it.
  EXPECT_TRUE(CustomValues::get<bool>(List{{"bool", "b", "True"}, {"bool", "b", "yes"}}, "b"));
  List list;
  CustomValues::set(list, "b", false);
  EXPECT_EQ(list[0].Value, "False");
}

// A rotation is stored as three Euler angles in degrees, not as four components, so a quarter turn
// about y becomes "0|90|0". It is compared as a rotation because the conversions may round.
TEST(TypedValues, CompositesAreBarJoinedAndReadBack) {
  List list;
  CustomValues::set(list, "P", core::Vec3{1.5f, -2.f, 0.f});
  CustomValues::set(list, "Q", core::Vec2{0.25f, -7.125f});
  CustomValues::set(list, "R", core::eulerToQuat(0.f, 90.f, 0.f));
  EXPECT_EQ(list[0].Value, "1.5|-2|0");
  EXPECT_EQ(list[1].Value, "0.25|-7.125");
  EXPECT_EQ(list[2].Value, "0|90|0");
  EXPECT_EQ(CustomValues::get<core::Vec3>(list, "P"), (core::Vec3{1.5f, -2.f, 0.f}));
  EXPECT_EQ(CustomValues::get<core::Vec2>(list, "Q"), (core::Vec2{0.25f, -7.125f}));
  EXPECT_TRUE(sameRotation(CustomValues::get<core::Quat>(list, "R"), core::eulerToQuat(0.f, 90.f, 0.f)));
}

TEST(TypedValues, ExtraPiecesAreIgnored) {
  const List list{{"vector2", "v", "1|2|3"}, {"color32", "c", "1|2|3|4|5"}};
  EXPECT_EQ(CustomValues::get<core::Vec2>(list, "v"), (core::Vec2{1.f, 2.f}));
  EXPECT_EQ(CustomValues::get<core::Rgba32>(list, "c"), (core::Rgba32{1, 2, 3, 4}));
}

// Covers text that is no number, too few pieces, a colour channel of 256, which does not fit a
// byte, and an empty piece, which is not taken as zero. A quaternion needs three angles, so "0|90"
// fails too.
TEST(TypedValues, UnparseableTextIsAFormatErrorAndTheListStays) {
  const List list{
      {"int", "letters", "abc"}, {"color32", "short", "1|2|3"}, {"color32", "bright", "1|2|3|256"},
      {"vector3", "two", "1|2"}, {"vector3", "gap", "1||2"},    {"float", "comma", "1,5x"},
      {"vector2", "empty", ""},  {"quaternion", "few", "0|90"},
  };
  const List before = list;
  EXPECT_THROW(CustomValues::get<std::int32_t>(list, "letters"), tlk2::ValueFormatError);
  EXPECT_THROW(CustomValues::get<core::Rgba32>(list, "short"), tlk2::ValueFormatError);
  EXPECT_THROW(CustomValues::get<core::Rgba32>(list, "bright"), tlk2::ValueFormatError);
  EXPECT_THROW(CustomValues::get<core::Vec3>(list, "two"), tlk2::ValueFormatError);
  EXPECT_THROW(CustomValues::get<core::Vec3>(list, "gap"), tlk2::ValueFormatError);
  EXPECT_THROW(CustomValues::get<float>(list, "comma"), tlk2::ValueFormatError);
  EXPECT_THROW(CustomValues::get<core::Vec2>(list, "empty"), tlk2::ValueFormatError);
  EXPECT_THROW(CustomValues::get<core::Quat>(list, "few"), tlk2::ValueFormatError);
  EXPECT_EQ(list, before);
}

// 123456789 is cut to seven significant digits, which rounds to 1.234568E+08, so large floats do
// not keep every digit. Reading an int accepts a plus sign and spaces around it.
TEST(TypedValues, NumbersTakeTheFixedTextForms) {
  List list;
  CustomValues::set(list, "a", 0.1f);
  CustomValues::set(list, "b", 123456789.f);
  CustomValues::set(list, "c", std::int32_t{-42});
  EXPECT_EQ(list[0].Value, "0.1");
  EXPECT_EQ(list[1].Value, "1.234568E+08");
  EXPECT_EQ(list[2].Value, "-42");
  EXPECT_EQ(CustomValues::get<std::int32_t>(List{{"int", "n", " +12 "}}, "n"), 12);
}

}  // namespace
