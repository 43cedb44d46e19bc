#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "save/SaveError.hpp"
#include "save/detail/Base64.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/SlotCipher.hpp"
#include "save/detail/TextBuffer.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using tlk2::CipherError;
using tlk2::SlotCipher;

const std::string kKey32 = "0123456789abcdef0123456789abcdef";

std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

TEST(SlotCipher, EmptyTextIsOnePaddedBlockOfBase64) {
  const std::string stored = SlotCipher(kKey32).encrypt("");
  EXPECT_EQ(stored.size(), 24u);
  EXPECT_TRUE(stored.ends_with("=="));
  EXPECT_EQ(SlotCipher(kKey32).decrypt(stored), "");
}

TEST(SlotCipher, SameTextUnderSameKeyGivesSameCipherText) {
  const SlotCipher cipher(kKey32);
  const std::string document = "<TLK2><CustomValuesGL /><LastMap /><maps /></TLK2>";
  EXPECT_EQ(cipher.encrypt(document), cipher.encrypt(document));
  EXPECT_EQ(cipher.decrypt(cipher.encrypt(document)), document);
}

TEST(SlotCipher, WholeBlockOfPlainTextGetsAWholePaddingBlock) {
  const std::string stored = SlotCipher(kKey32).encrypt(std::string(16, 'x'));
  EXPECT_EQ(tlk2::Base64::decode(stored).size(), 32u);
}

TEST(SlotCipher, MatchesTheStandardAesVectorInEcbMode) {
  std::string key;
  for (int i = 0; i < 16; ++i) key += static_cast<char>(i);
  std::string plain;
  for (int i = 0; i < 16; ++i) plain += static_cast<char>(i * 0x11);
  const std::string cipherText = tlk2::Base64::decode(SlotCipher(key).encrypt(plain));
  EXPECT_EQ(hex(cipherText.substr(0, 16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
}

TEST(SlotCipher, EncipheredTextWrittenInPiecesIsTheEncryptedText) {
  const SlotCipher cipher(kKey32);
  for (const std::size_t length : {std::size_t{0}, std::size_t{15}, std::size_t{16}, std::size_t{50000}}) {
    SCOPED_TRACE("length " + std::to_string(length));
    const std::string plain(length, 'p');
    const SlotCipher::Enciphered enciphered = cipher.encryptedInPlace(std::string(plain));
    std::string written;
    enciphered.writeBase64([&](std::string_view piece) { written += piece; });
    EXPECT_EQ(written, cipher.encrypt(plain));
    EXPECT_EQ(enciphered.base64Size(), written.size());
  }
}

TEST(SlotCipher, KeyLengthSelectsTheAesVariant) {
  for (std::size_t length : {16u, 24u, 32u}) {
    const SlotCipher cipher(std::string(length, 'k'));
    EXPECT_EQ(cipher.decrypt(cipher.encrypt("abc")), "abc") << length;
  }
  EXPECT_NE(SlotCipher(std::string(16, 'k')).encrypt("abc"), SlotCipher(std::string(32, 'k')).encrypt("abc"));
}

TEST(SlotCipher, RefusesKeysOfOtherLengths) {
  // "é" is two bytes in UTF-8: fifteen letters and one é make 17 bytes.
  for (const std::string& key :
       {std::string(), std::string(15, 'k'), std::string(17, 'k'), std::string(31, 'k'), std::string(33, 'k'),
        std::string(15, 'k') + "\xC3\xA9"}) {
    EXPECT_THROW(SlotCipher{key}, CipherError) << key.size();
  }
}

TEST(SlotCipher, RejectsDamagedOrForeignCipherText) {
  const SlotCipher cipher(kKey32);
  const std::string good = cipher.encrypt("<TLK2></TLK2>");
  std::string flipped = tlk2::Base64::decode(good);
  flipped.back() = static_cast<char>(flipped.back() ^ 0x5A);
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"another key", SlotCipher(std::string(32, 'z')).encrypt("<TLK2></TLK2>")},
      {"character outside the alphabet", "QUJD*A=="},
      {"length not a multiple of four", good.substr(1)},
      {"padding in the middle", "QQ==QUJD"},
      {"truncated to a partial block", good.substr(0, 20)},
      {"damaged last block", tlk2::Base64::encode(flipped)},
      {"nothing at all", ""},
  };
  for (const auto& bad : cases) EXPECT_THROW(cipher.decrypt(bad.text), CipherError) << bad.what;
}

TEST(Base64, ReadsPastTrailingWhiteSpaceOnly) {
  EXPECT_EQ(tlk2::Base64::decode("YWI=\r\n"), "ab");
  EXPECT_EQ(tlk2::Base64::decode("YWJj \t\n"), "abc");
  EXPECT_THROW(tlk2::Base64::decode(" YWJj"), CipherError);
  EXPECT_THROW(tlk2::Base64::decode("YW Jj"), CipherError);
}

TEST(Base64, EncodesOnOneLineWithoutTrailingNewline) {
  const std::string text = tlk2::Base64::encode(std::string(200, '\xff'));
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(tlk2::Base64::decode(text), std::string(200, '\xff'));
  EXPECT_EQ(tlk2::Base64::encode("ab"), "YWI=");
}

// Long texts are decoded in blocks and their ends one group at a time: every
// length up to a few blocks, over every byte value, comes back as it was.
TEST(Base64, RoundTripsEveryByteAtEveryLengthAcrossBlocks) {
  std::string bytes;
  for (int i = 0; i < 3 * 256; ++i) bytes += static_cast<char>((i * 7) % 256);
  for (std::size_t length = 0; length <= bytes.size(); ++length) {
    const std::string_view original(bytes.data(), length);
    ASSERT_EQ(tlk2::Base64::decode(tlk2::Base64::encode(original)), original) << "length " << length;
  }
}

// A long text is encoded in pieces: around the length of a piece and across
// several, the pieces are whole groups, only the last padded, and together
// they are the text of the bytes (as long as encodedSize says).
TEST(Base64, PiecesAreWholeGroupsThatTogetherDecodeToTheBytes) {
  constexpr std::size_t kPiece = tlk2::Base64::kPieceBytes;
  for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{2}, kPiece - 1, kPiece,
                                   kPiece + 1, kPiece + 2, 3 * kPiece, 3 * kPiece + 2}) {
    SCOPED_TRACE("length " + std::to_string(length));
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>((i * 13) % 251);
    std::vector<std::string> pieces;
    tlk2::Base64::encodeInPieces(bytes, [&](std::string_view piece) { pieces.emplace_back(piece); });
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].size() % 4, 0u);
      if (i + 1 < pieces.size()) {
        EXPECT_EQ(pieces[i].find('='), std::string::npos) << "piece " << i;
      }
      text += pieces[i];
    }
    EXPECT_EQ(pieces.size(), (length + kPiece - 1) / kPiece);
    EXPECT_EQ(text.size(), tlk2::Base64::encodedSize(length));
    EXPECT_EQ(tlk2::Base64::decode(text), bytes);
    EXPECT_EQ(tlk2::Base64::encode(bytes), text);
  }
}

// The neighbours of each range of the alphabet, padding inside the text and
// bytes from 0x80 are refused wherever they stand, in a block or in the last groups.
TEST(Base64, RefusesAByteOutsideTheAlphabetAtAnyPosition) {
  const std::string good = tlk2::Base64::encode(std::string(120, '\x5a'));
  const std::string strangers{'@', '[', '`', '{', '*', ',', '-', '.', ':', '=', ' ', '\0', '\x80', '\xff'};
  for (const char stranger : strangers) {
    // Not the last two: "=" may stand there as padding.
    for (std::size_t position = 0; position + 2 < good.size(); ++position) {
      std::string bad = good;
      bad[position] = stranger;
      EXPECT_THROW(tlk2::Base64::decode(bad), CipherError)
          << "byte " << static_cast<int>(static_cast<unsigned char>(stranger)) << " at " << position;
    }
  }
}

// Slot files read in parts into one buffer kept from read to read.
class SlotFileRead : public ::testing::Test {
 protected:
  std::string stored(const std::string& name, const std::string& text) const {
    const std::string path = (folder.path() / name).string();
    tlk2::FileText::writeOwnerOnly(path, text);
    return path;
  }

  // The message of the CipherError that reading `path` throws, or "no error".
  std::string failureOfRead(const std::string& path) {
    try {
      cipher.decryptFile(path, buffer);
    } catch (const CipherError& error) {
      return error.what();
    }
    return "no error";
  }

  testing_support::TempDir folder;
  const SlotCipher cipher{kKey32};
  tlk2::TextBuffer buffer;
};

// Lengths around the part a file is read in (32 KiB of Base64, 24 KiB of
// text) and around the padding, larger and smaller in turn, so that each read
// reuses storage that held a longer or a shorter text.
TEST_F(SlotFileRead, EachFileGivesItsOwnTextThroughOneBuffer) {
  const std::size_t lengths[] = {0,     1, 15,    16,        100000,    17,      24575, 24576, 24577,
                                 24592, 3, 49152, 24576 * 3, 24576 + 1, 1000000, 2,     0};
  for (std::size_t i = 0; i < std::size(lengths); ++i) {
    std::string plain(lengths[i], '\0');
    for (std::size_t at = 0; at < plain.size(); ++at) plain[at] = static_cast<char>('a' + (at * 7 + i) % 26);
    SCOPED_TRACE("length " + std::to_string(lengths[i]));
    const std::string path = stored("slot" + std::to_string(i) + ".sav", cipher.encrypt(plain));
    cipher.decryptFile(path, buffer);
    ASSERT_EQ(buffer.view(), plain);
  }
}

TEST_F(SlotFileRead, ReadsPastALineBreakAfterTheText) {
  for (const char* end : {"\n", "\r\n", " \t\n"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    const std::string path = stored("slot.sav", cipher.encrypt("<TLK2></TLK2>") + end);
    cipher.decryptFile(path, buffer);
    EXPECT_EQ(buffer.view(), "<TLK2></TLK2>");
  }
}

// Every damaged file fails with the error that deciphering its whole text
// gives, wherever the fault lies (in the first part, on the border of two
// parts, in the last group), and the next good file reads as it should.
TEST_F(SlotFileRead, DamagedFilesFailAsTheirWholeTextWouldAndTheNextReadsWell) {
  const std::string good = cipher.encrypt(std::string(60000, 'x'));
  std::string flipped = tlk2::Base64::decode(good);
  flipped.back() = static_cast<char>(flipped.back() ^ 0x5A);
  const auto withByte = [&good](std::size_t at, char byte) {
    std::string text = good;
    text[at] = byte;
    return text;
  };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"another key", SlotCipher(std::string(32, 'z')).encrypt(std::string(60000, 'x'))},
      {"character outside the alphabet at the start", withByte(0, '*')},
      {"character outside the alphabet before the end of the first part", withByte(32767, '*')},
      {"character outside the alphabet after the first part", withByte(32768, '*')},
      {"character outside the alphabet in the last group", "QUJD*A=="},
      {"padding in the middle", withByte(40000, '=')},
      {"a line break in the middle", withByte(1000, '\n')},
      {"length not a multiple of four", good.substr(1)},
      {"too much padding", good.substr(0, good.size() - 4) + "A==="},
      {"truncated to a partial block", good.substr(0, 20)},
      {"truncated to a partial block past the first part", good.substr(0, 32768 + 20)},
      {"damaged last block", tlk2::Base64::encode(flipped)},
      {"an empty file", ""},
      {"white space only", "\n"},
  };
  const std::string goodPath = stored("good.sav", cipher.encrypt("<TLK2>kept</TLK2>"));
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.what);
    std::string expected = "no error";
    try {
      cipher.decrypt(bad.text);
    } catch (const CipherError& error) {
      expected = error.what();
    }
    ASSERT_NE(expected, "no error");
    EXPECT_EQ(failureOfRead(stored("bad.sav", bad.text)), expected);
    cipher.decryptFile(goodPath, buffer);
    EXPECT_EQ(buffer.view(), "<TLK2>kept</TLK2>");
  }
}

TEST_F(SlotFileRead, AMissingFileFailsNamingIt) {
  const std::string missing = (folder.path() / "missing.sav").string();
  try {
    cipher.decryptFile(missing, buffer);
    ADD_FAILURE() << "no error";
  } catch (const tlk2::SaveError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("cannot open \"" + missing + "\"", 0), 0u) << error.what();
  }
}

}  // namespace
