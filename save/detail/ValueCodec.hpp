/*
 * Gives code that handles typed values one compile-time interface for each type: a tag, a fallback
 * value and a pair of text conversions. The primary template is declared but not defined, so using
 * a type without a specialisation fails to compile. A new type needs its own specialisation with
 * the same four members. The tags also appear in the errors thrown for values with too few parts.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Quat.hpp"
#include "core/Rgba32.hpp"
#include "core/Vec2.hpp"
#include "core/Vec3.hpp"

namespace tlk2 {

// The type tag, text form and default of each type a typed value can hold.
// decode() writes into `into` and throws ValueFormatError for text that does
// not parse; the "bool" decoder leaves `into` as it was for text other than
// "True" and "False".
template <class T>
struct ValueCodec;

template <>
struct ValueCodec<bool> {
  static constexpr std::string_view tag = "bool";
  static bool fallback() { return false; }
  static std::string encode(bool value);
  static void decode(std::string_view text, bool& into);
};

template <>
struct ValueCodec<std::string> {
  static constexpr std::string_view tag = "string";
  static std::string fallback() { return {}; }
  static std::string encode(const std::string& value) { return value; }
  // Any text is a valid string, so this decoder copies it whole, bars included, and has no format
  // to refuse.
  static void decode(std::string_view text, std::string& into) { into = text; }
};

template <>
struct ValueCodec<std::int32_t> {
  static constexpr std::string_view tag = "int";
  static std::int32_t fallback() { return 0; }
  static std::string encode(std::int32_t value);
  static void decode(std::string_view text, std::int32_t& into);
};

template <>
struct ValueCodec<float> {
  static constexpr std::string_view tag = "float";
  static float fallback() { return 0.f; }
  static std::string encode(float value);
  static void decode(std::string_view text, float& into);
};

template <>
struct ValueCodec<core::Rgba32> {
  static constexpr std::string_view tag = "color32";
  // The fallback is opaque black: the fourth channel is alpha, and 255 is its highest value.
  static core::Rgba32 fallback() { return {0, 0, 0, 255}; }
  static std::string encode(const core::Rgba32& value);
  static void decode(std::string_view text, core::Rgba32& into);
};

template <>
struct ValueCodec<core::Vec2> {
  static constexpr std::string_view tag = "vector2";
  static core::Vec2 fallback() { return core::Vec2::zero(); }
  static std::string encode(const core::Vec2& value);
  static void decode(std::string_view text, core::Vec2& into);
};

template <>
struct ValueCodec<core::Quat> {
  // The text has three parts like that of a vector3, so the tag is what tells the two apart.
  static constexpr std::string_view tag = "quaternion";
  // Identity means no rotation; four zeros would not be a rotation at all.
  static core::Quat fallback() { return core::Quat::identity(); }
  static std::string encode(const core::Quat& value);
  static void decode(std::string_view text, core::Quat& into);
};

template <>
struct ValueCodec<core::Vec3> {
  static constexpr std::string_view tag = "vector3";
  static core::Vec3 fallback() { return core::Vec3::zero(); }
  static std::string encode(const core::Vec3& value);
  static void decode(std::string_view text, core::Vec3& into);
};

}  // namespace tlk2
