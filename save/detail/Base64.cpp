#include "save/detail/Base64.hpp"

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
  // Editors and terminals end a file with a line break; nothing else may follow the text.
  text = text.substr(0, text.find_last_not_of(" \t\n\r\v\f") + 1);
  const std::size_t padding = checkedPadding(text);
  const std::size_t body = text.size() - padding;
  std::string bytes(3 * (body / 4) + (body % 4 == 0 ? 0 : body % 4 - 1), '\0');
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  std::uint8_t invalid = 0;  // collects the high bit of kNotInAlphabet
  const std::size_t whole = body / 4 * 4;
  for (std::size_t i = 0; i < whole; i += 4, out += 3) {
    const std::uint8_t a = kValues[in[i]], b = kValues[in[i + 1]], c = kValues[in[i + 2]],
                       d = kValues[in[i + 3]];
    invalid |= a | b | c | d;
    const std::uint32_t bits =
        (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6) | d;
    out[0] = static_cast<unsigned char>(bits >> 16);
    out[1] = static_cast<unsigned char>(bits >> 8);
    out[2] = static_cast<unsigned char>(bits);
  }
  // The last group: 2 characters give one byte, 3 give two.
  std::uint32_t bits = 0;
  for (std::size_t i = whole; i < body; ++i) {
    invalid |= kValues[in[i]];
    bits = (bits << 6) | (kValues[in[i]] & 0x3F);
  }
  if (body - whole == 2) out[0] = static_cast<unsigned char>(bits >> 4);
  if (body - whole == 3) {
    out[0] = static_cast<unsigned char>(bits >> 10);
    out[1] = static_cast<unsigned char>(bits >> 2);
  }
  if ((invalid & 0x80) != 0) throw CipherError("Base64 text holds a character outside the alphabet");
  return bytes;
}

}  // namespace tlk2
