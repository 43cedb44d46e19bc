#include "save/detail/Base64.hpp"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <memory>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TLK2_BASE64_BLOCKS 1
#endif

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

constexpr const char* kOutsideAlphabet = "Base64 text holds a character outside the alphabet";

#ifdef TLK2_BASE64_BLOCKS
// Bytes of `x` that lie in [low, high], as 0xFF (signed compares: every byte of
// the alphabet is below 0x80, and bytes from 0x80 compare as negative).
__attribute__((target("avx2"))) __m256i inRange(__m256i x, char low, char high) {
  return _mm256_and_si256(_mm256_cmpgt_epi8(x, _mm256_set1_epi8(static_cast<char>(low - 1))),
                          _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(high + 1)), x));
}

// Decodes 32 characters at a time into 24 bytes while at least 32 remain of
// `length`, up to the first block that holds a character outside the
// alphabet; answers how many characters it decoded. Each character's 6-bit
// value is its code plus the offset of its range; the values are then packed
// four into three bytes.
__attribute__((target("avx2"))) std::size_t decodeBlocksWide(const unsigned char* in, std::size_t length,
                                                             unsigned char* out) {
  std::size_t done = 0;
  for (; done + 32 <= length; done += 32, out += 24) {
    const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + done));
    const __m256i upper = inRange(text, 'A', 'Z');
    const __m256i lower = inRange(text, 'a', 'z');
    const __m256i digit = inRange(text, '0', '9');
    const __m256i plus = _mm256_cmpeq_epi8(text, _mm256_set1_epi8('+'));
    const __m256i slash = _mm256_cmpeq_epi8(text, _mm256_set1_epi8('/'));
    const __m256i known =
        _mm256_or_si256(_mm256_or_si256(upper, lower), _mm256_or_si256(digit, _mm256_or_si256(plus, slash)));
    if (_mm256_movemask_epi8(known) != -1) break;
    const __m256i offset = _mm256_or_si256(
        _mm256_or_si256(_mm256_and_si256(upper, _mm256_set1_epi8(-'A')),
                        _mm256_and_si256(lower, _mm256_set1_epi8(static_cast<char>(26 - 'a')))),
        _mm256_or_si256(_mm256_and_si256(digit, _mm256_set1_epi8(52 - '0')),
                        _mm256_or_si256(_mm256_and_si256(plus, _mm256_set1_epi8(62 - '+')),
                                        _mm256_and_si256(slash, _mm256_set1_epi8(63 - '/')))));
    const __m256i values = _mm256_add_epi8(text, offset);
    // Pairs of values into 12 bits, pairs of those into 24 bits per 32-bit lane.
    const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
    const __m256i groups = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
    // The three bytes of each lane, high byte first, packed to the front.
    const __m256i bytes =
        _mm256_shuffle_epi8(groups, _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1,
                                                     2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
    const __m256i packed = _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(packed));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 16), _mm256_extracti128_si256(packed, 1));
  }
  return done;
}

std::size_t decodeBlocks(const unsigned char* in, std::size_t length, unsigned char* out) {
  static const bool wide = __builtin_cpu_supports("avx2");
  return wide ? decodeBlocksWide(in, length, out) : 0;
}
#else
std::size_t decodeBlocks(const unsigned char*, std::size_t, unsigned char*) { return 0; }
#endif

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
  std::string text;
  text.reserve(encodedSize(bytes.size()));
  encodeInPieces(bytes, [&text](std::string_view piece) { text.append(piece); });
  return text;
}

void Base64::encodeInPieces(std::string_view bytes, const std::function<void(std::string_view)>& write) {
  // And the NUL the encoder adds.
  const auto text = std::make_unique_for_overwrite<unsigned char[]>(encodedSize(kPieceBytes) + 1);
  for (std::size_t done = 0; done < bytes.size(); done += kPieceBytes) {
    const std::string_view piece = bytes.substr(done, kPieceBytes);
    const int written = EVP_EncodeBlock(text.get(), reinterpret_cast<const unsigned char*>(piece.data()),
                                        static_cast<int>(piece.size()));
    write(std::string_view(reinterpret_cast<const char*>(text.get()), static_cast<std::size_t>(written)));
  }
}

std::string Base64::decode(std::string_view text) {
  std::string bytes(text);
  decodeInPlace(bytes);
  return bytes;
}

std::size_t Base64::decodeGroups(const char* text, std::size_t length, unsigned char* out) {
  const auto* in = reinterpret_cast<const unsigned char*>(text);
  const std::size_t whole = length / 4 * 4;
  std::size_t group = decodeBlocks(in, whole, out);
  out += group / 4 * 3;
  for (; group < whole; group += 4, out += 3) {
    const std::uint8_t a = kValues[in[group]], b = kValues[in[group + 1]], c = kValues[in[group + 2]],
                       d = kValues[in[group + 3]];
    if (((a | b | c | d) & 0x80) != 0) break;
    const std::uint32_t bits =
        (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6) | d;
    out[0] = static_cast<unsigned char>(bits >> 16);
    out[1] = static_cast<unsigned char>(bits >> 8);
    out[2] = static_cast<unsigned char>(bits);
  }
  return group;
}

void Base64::decodeInPlace(std::string& text) {
  // Editors and terminals end a file with a line break; nothing else may follow the text.
  text.resize(text.find_last_not_of(" \t\n\r\v\f") + 1);
  const std::size_t padding = checkedPadding(text);
  const std::size_t body = text.size() - padding;
  const std::size_t decodedSize = 3 * (body / 4) + (body % 4 == 0 ? 0 : body % 4 - 1);
  // Each group is read before its three bytes are written, at or before where
  // the group began, so the text can be overwritten as it is read.
  const std::size_t whole = body / 4 * 4;
  if (decodeGroups(text.data(), whole, reinterpret_cast<unsigned char*>(text.data())) != whole)
    throw CipherError(kOutsideAlphabet);
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  auto* out = reinterpret_cast<unsigned char*>(text.data()) + whole / 4 * 3;
  // The last group: 2 characters give one byte, 3 give two.
  std::uint8_t invalid = 0;  // collects the high bit of kNotInAlphabet
  std::uint32_t bits = 0;
  for (std::size_t i = whole; i < body; ++i) {
    invalid |= kValues[in[i]];
    bits = (bits << 6) | (kValues[in[i]] & 0x3F);
  }
  if ((invalid & 0x80) != 0) throw CipherError(kOutsideAlphabet);
  if (body - whole == 2) out[0] = static_cast<unsigned char>(bits >> 4);
  if (body - whole == 3) {
    out[0] = static_cast<unsigned char>(bits >> 10);
    out[1] = static_cast<unsigned char>(bits >> 2);
  }
  text.resize(decodedSize);
}

}  // namespace tlk2
