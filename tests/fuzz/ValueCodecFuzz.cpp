// Fuzzes the text forms of typed values: every type's decoder on any text. A
// text that decodes as an exact type (bool, string, int, colour) must give the
// same value back once encoded and decoded again; float-based types keep 7
// significant digits, so for them only the decoding itself is exercised.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "save/SaveError.hpp"
#include "save/detail/ValueCodec.hpp"

namespace {

// The decoded value, or nothing for text that is refused.
template <class T>
bool decoded(std::string_view text, T& value) {
  value = tlk2::ValueCodec<T>::fallback();
  try {
    tlk2::ValueCodec<T>::decode(text, value);
    return true;
  } catch (const tlk2::ValueFormatError&) {
    return false;
  }
}

template <class T>
void checkRoundTrip(std::string_view text) {
  T value;
  if (!decoded(text, value)) return;
  T again;
  if (!decoded(tlk2::ValueCodec<T>::encode(value), again) || !(again == value)) std::abort();
}

template <class T>
void checkDecodes(std::string_view text) {
  T value;
  decoded(text, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkRoundTrip<bool>(text);
  checkRoundTrip<std::string>(text);
  checkRoundTrip<std::int32_t>(text);
  checkRoundTrip<core::Rgba32>(text);
  checkDecodes<float>(text);
  checkDecodes<core::Vec2>(text);
  checkDecodes<core::Quat>(text);
  checkDecodes<core::Vec3>(text);
  return 0;
}
