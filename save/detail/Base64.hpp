#pragma once

#include <string>
#include <string_view>

namespace tlk2 {

// Standard Base64 (A-Z, a-z, 0-9, "+", "/", "=" padding) on one line.
class Base64 {
 public:
  static std::string encode(std::string_view bytes);
  // Strict: only the alphabet, a length that is a multiple of 4, padding only at
  // the end; white space only after the text, where it is read past. Throws
  // CipherError otherwise.
  static std::string decode(std::string_view text);
  // The same, overwriting `text` with the bytes (no second buffer for a long slot).
  static void decodeInPlace(std::string& text);
};

}  // namespace tlk2
