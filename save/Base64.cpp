#include "save/Base64.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

#include "save/SaveError.hpp"

namespace tlk2 {

namespace {

bool inAlphabet(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '/'; }

// The number of "=" at the end, after checking that the text is well-formed.
std::size_t checkedPadding(std::string_view text) {
  if (text.size() % 4 != 0) throw CipherError("Base64 text length is not a multiple of 4");
  const std::size_t body = text.find_last_not_of('=') + 1;
  const std::size_t padding = text.size() - body;
  if (padding > 2) throw CipherError("Base64 text has too much padding");
  if (!std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(body), inAlphabet))
    throw CipherError("Base64 text holds a character outside the alphabet");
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
  std::string bytes(3 * (text.size() / 4), '\0');
  const int written =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0) throw CipherError("Base64 text does not decode");
  bytes.resize(static_cast<std::size_t>(written) - padding);
  return bytes;
}

}  // namespace tlk2
