#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tlk2 {

// Standard Base64 (A-Z, a-z, 0-9, "+", "/", "=" padding) on one line.
class Base64 {
 public:
  // Whole groups of three bytes, so that only the last piece is padded; its
  // text is written with one call.
  static constexpr std::size_t kPieceBytes = 3 * 65536;

  static std::string encode(std::string_view bytes);
  // The same text handed to `write` in pieces (of kPieceBytes bytes but the
  // last), so that no buffer holds all of it.
  static void encodeInPieces(std::string_view bytes, const std::function<void(std::string_view)>& write);
  // The length of the text of `bytes` bytes.
  static constexpr std::size_t encodedSize(std::size_t bytes) { return 4 * ((bytes + 2) / 3); }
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
