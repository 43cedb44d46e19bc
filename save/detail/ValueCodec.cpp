/*
 * Turns each supported value type into the text a save holds and back again. Types with several
 * components are joined with bars on encoding and split, counted and parsed piece by piece on
 * decoding. Numbers are read through TextForms, so a malformed piece surfaces as a
 * ValueFormatError. Decoders of such types parse every piece they use before assigning, which
 * leaves the target unchanged when one fails.
 */
#include "save/detail/ValueCodec.hpp"

#include <array>
#include <vector>

#include "core/Euler.hpp"
#include "core/InvariantText.hpp"
#include "save/SaveError.hpp"
#include "save/detail/TextForms.hpp"

namespace tlk2 {

namespace {

constexpr char kBar = '|';

// Splits at the bar, keeping empty pieces; throws when fewer than `needed`.
std::vector<std::string_view> pieces(std::string_view text, std::size_t needed, std::string_view tag) {
  // The pieces are views into `text`, so they are valid only as long as the caller's text is.
  std::vector<std::string_view> parts;
  // A bar at the end yields a last empty piece: "1|2|" gives "1", "2" and "", and an empty text
  // gives one empty piece.
  for (std::size_t start = 0;;) {
    const std::size_t bar = text.find(kBar, start);
    parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  // Only too few pieces are refused. Extra ones are returned and the decoders ignore them: "1|2|3"
  // read as a vector2 gives 1 and 2.
  if (parts.size() < needed)
    throw ValueFormatError("\"" + std::string(text) + "\" has fewer than " + std::to_string(needed) +
                           " parts for a " + std::string(tag) + " value");
  return parts;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The bar goes before each part but the first, so three parts get two bars and a round trip
    // through pieces() yields no extra empty piece.
    if (i > 0) text += kBar;
    text += parts[i];
  }
  return text;
}

std::string floats(std::initializer_list<float> values) {
  std::vector<std::string> parts;
  for (float value : values) parts.push_back(core::formatFloat(value));
  return joined(parts);
}

template <std::size_t N>
std::array<float, N> floatPieces(std::string_view text, std::string_view tag) {
  const auto parts = pieces(text, N, tag);
  std::array<float, N> values{};
  // Indexing up to N is within bounds because pieces() has thrown for fewer than N parts.
  for (std::size_t i = 0; i < N; ++i) values[i] = TextForms::parseFloating(parts[i]);
  return values;
}

std::uint8_t channel(std::string_view text) {
  const std::int32_t value = TextForms::parseInteger(text);
  // The range is checked before the cast, which would otherwise wrap: 256 would become 0.
  if (value < 0 || value > 255)
    throw ValueFormatError("\"" + std::string(text) + "\" is not a channel 0..255");
  return static_cast<std::uint8_t>(value);
}

}  // namespace

std::string ValueCodec<bool>::encode(bool value) { return core::formatBool(value); }

void ValueCodec<bool>::decode(std::string_view text, bool& into) {
  // The match is exact and case-sensitive, so "true" or "1" changes nothing.
  if (text == "True") into = true;
  if (text == "False") into = false;
}

std::string ValueCodec<std::int32_t>::encode(std::int32_t value) { return core::formatInt(value); }

void ValueCodec<std::int32_t>::decode(std::string_view text, std::int32_t& into) {
  into = TextForms::parseInteger(text);
}

std::string ValueCodec<float>::encode(float value) { return core::formatFloat(value); }

void ValueCodec<float>::decode(std::string_view text, float& into) { into = TextForms::parseFloating(text); }

std::string ValueCodec<core::Rgba32>::encode(const core::Rgba32& value) {
  return joined(
      {std::to_string(value.r), std::to_string(value.g), std::to_string(value.b), std::to_string(value.a)});
}

void ValueCodec<core::Rgba32>::decode(std::string_view text, core::Rgba32& into) {
  const auto parts = pieces(text, 4, tag);
  into = {channel(parts[0]), channel(parts[1]), channel(parts[2]), channel(parts[3])};
}

std::string ValueCodec<core::Vec2>::encode(const core::Vec2& value) { return floats({value.x, value.y}); }

void ValueCodec<core::Vec2>::decode(std::string_view text, core::Vec2& into) {
  const auto values = floatPieces<2>(text, tag);
  into = {values[0], values[1]};
}

std::string ValueCodec<core::Quat>::encode(const core::Quat& value) {
  // A rotation is stored as three angles, not four components; decode() must pass them to
  // eulerToQuat() in this same x, y, z order.
  const core::Vec3 angles = core::quatToEuler(value);
  return floats({angles.x, angles.y, angles.z});
}

void ValueCodec<core::Quat>::decode(std::string_view text, core::Quat& into) {
  const auto values = floatPieces<3>(text, tag);
  into = core::eulerToQuat(values[0], values[1], values[2]);
}

std::string ValueCodec<core::Vec3>::encode(const core::Vec3& value) {
  return floats({value.x, value.y, value.z});
}

void ValueCodec<core::Vec3>::decode(std::string_view text, core::Vec3& into) {
  const auto values = floatPieces<3>(text, tag);
  into = {values[0], values[1], values[2]};
}

}  // namespace tlk2
