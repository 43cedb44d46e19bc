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
  // Decodes whole groups of four characters of the alphabet from the start of
  // the `length` characters at `text` into `out` (which may be `text`
  // itself), up to the first group that holds any other character; answers
  // how many characters it decoded. What is left (the padded last group, what
  // follows the text, or a fault) is for decode to judge.
  static std::size_t decodeGroups(const char* text, std::size_t length, unsigned char* out);
};

}  // namespace tlk2
