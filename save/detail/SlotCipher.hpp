#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "save/detail/Base64.hpp"

struct evp_cipher_st;

namespace tlk2 {

class TextBuffer;

// The cipher of slot and snapshot files: AES in ECB mode with PKCS#7 padding,
// the key's UTF-8 bytes used as they are (16, 24 or 32 bytes select AES-128,
// AES-192 or AES-256), the cipher text stored as one line of Base64.
class SlotCipher {
 public:
  // Throws CipherError for a key of another length.
  explicit SlotCipher(std::string key);

  // A text enciphered in its own buffer, handed out as Base64 in pieces (so
  // that no buffer holds the whole Base64 text).
  class Enciphered {
   public:
    std::size_t base64Size() const { return Base64::encodedSize(bytes_.size()); }
    void writeBase64(const std::function<void(std::string_view)>& write) const {
      Base64::encodeInPieces(bytes_, write);
    }

   private:
    friend class SlotCipher;
    explicit Enciphered(std::string bytes) : bytes_(std::move(bytes)) {}
    std::string bytes_;
  };

  std::string encrypt(std::string_view plain) const;
  // The same, enciphering inside the given text's buffer.
  std::string encryptInPlace(std::string&& plain) const;
  // The cipher text of `plain`, made in its buffer, to be written as Base64.
  Enciphered encryptedInPlace(std::string&& plain) const;
  // Throws CipherError for bad Base64, a length that is not whole blocks, or bad
  // padding (which is what a wrong key gives).
  std::string decrypt(std::string_view base64) const;
  // The same, deciphering inside the given text's buffer.
  std::string decryptInPlace(std::string&& base64) const;
  // The plain text of a slot or snapshot file, into `plain` (its storage
  // reused when large enough): the file is read in parts, each decoded from
  // Base64 and deciphered while it is in cache, so the text is written once
  // and never copied. Throws SaveError when the file cannot be read
  // (FileText::read's refusals) and CipherError as decrypt() does.
  void decryptFile(const std::filesystem::path& file, TextBuffer& plain) const;

 private:
  void encipher(std::string& buffer, std::size_t length) const;

  std::string key_;
  std::shared_ptr<evp_cipher_st> cipher_;  // fetched once for the key's length
};

}  // namespace tlk2
