#include "save/Base64.hpp"

#include <openssl/evp.h>

#include <array>
#include <cstdint>

#include "save/SaveError.hpp"

namespace tlk2 {

namespace {

constexpr std::uint8_t kNotInAlphabet = 0xFF;

// The 6-bit value of each byte of the alphabet, looked up rather than computed
// per character: slot files are long and every load decodes all of them.
constexpr std::array<std::uint8_t, 256> kValues = [] {
  std::array<std::uint8_t, 256> table{};
  table.fill(kNotInAlphabet);
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::uint8_t value = 0; value < 64; ++value)
    table[static_cast<unsigned char>(alphabet[value])] = value;
  return table;
}();

// The number of "=" at the end, after checking the length and the padding.
std::size_t checkedPadding(std::string_view text) {
  if (text.size() % 4 != 0) throw CipherError("Base64 text length is not a multiple of 4");
  const std::size_t body = text.find_last_not_of('=') + 1;
  const std::size_t padding = text.size() - body;
  if (padding > 2) throw CipherError("Base64 text has too much padding");
  return padding;
}

}  // namespace

std::string Base64::encode(std::string_view bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::string Base64::decode(std::string_view text) {
  const std::size_t padding = checkedPadding(text);
  const std::size_t body = text.size() - padding;
  std::string bytes;
  bytes.reserve(3 * (text.size() / 4));
  std::uint32_t bits = 0;
  int count = 0;
  for (std::size_t i = 0; i < body; ++i) {
    const std::uint8_t value = kValues[static_cast<unsigned char>(text[i])];
    if (value == kNotInAlphabet) throw CipherError("Base64 text holds a character outside the alphabet");
    bits = (bits << 6) | value;
    if (++count == 4) {
      bytes.push_back(static_cast<char>(bits >> 16));
      bytes.push_back(static_cast<char>(bits >> 8));
      bytes.push_back(static_cast<char>(bits));
      bits = 0;
      count = 0;
    }
  }
  // The last group: 2 characters give one byte, 3 give two.
  if (count == 2) bytes.push_back(static_cast<char>(bits >> 4));
  if (count == 3) {
    bytes.push_back(static_cast<char>(bits >> 10));
    bytes.push_back(static_cast<char>(bits >> 2));
  }
  return bytes;
}

}  // namespace tlk2
