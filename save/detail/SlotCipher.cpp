#include "save/detail/SlotCipher.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "save/SaveError.hpp"
#include "save/detail/Base64.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/TextBuffer.hpp"

namespace tlk2 {

namespace {

constexpr std::size_t kBlock = 16;
// Base64 characters a file is read in: their 24 KiB of bytes are deciphered
// while they are still in the first-level cache.
constexpr std::size_t kChunk = 32 * 1024;

const char* cipherName(std::size_t keyBytes) {
  switch (keyBytes) {
    case 16:
      return "AES-128-ECB";
    case 24:
      return "AES-192-ECB";
    case 32:
      return "AES-256-ECB";
    default:
      throw CipherError("the key is " + std::to_string(keyBytes) + " bytes long; it must be 16, 24 or 32");
  }
}

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

Context startedContext(const EVP_CIPHER* cipher, const std::string& key, bool encrypting) {
  Context context(EVP_CIPHER_CTX_new());
  if (!context ||
      EVP_CipherInit_ex2(context.get(), cipher, reinterpret_cast<const unsigned char*>(key.data()), nullptr,
                         encrypting ? 1 : 0, nullptr) != 1)
    throw CipherError("the cipher could not be set up");
  return context;
}

// A decryption that leaves the padding on the last block, so that whole
// blocks can be deciphered in place as they arrive; unpaddedSize() checks
// and removes it, as the cipher's own padding check would.
class Decipher {
 public:
  Decipher(const EVP_CIPHER* cipher, const std::string& key) : context_(startedContext(cipher, key, false)) {
    EVP_CIPHER_CTX_set_padding(context_.get(), 0);
  }

  // Deciphers `length` bytes, a multiple of the block, in place.
  void blocks(unsigned char* data, std::size_t length) const {
    int written = 0;
    if (length != 0 && EVP_DecryptUpdate(context_.get(), data, &written, data, static_cast<int>(length)) != 1)
      throw CipherError("the cipher failed");
  }

  // The size of the `length` deciphered bytes without their padding.
  static std::size_t unpaddedSize(const unsigned char* data, std::size_t length) {
    const unsigned pad = data[length - 1];
    bool valid = pad >= 1 && pad <= kBlock;
    for (std::size_t i = 1; valid && i <= pad; ++i) valid = data[length - i] == pad;
    if (!valid) throw CipherError("the padding is wrong after decryption (wrong key or damaged file)");
    return length - pad;
  }

 private:
  Context context_;
};

void requireWholeBlocks(std::size_t length) {
  if (length == 0 || length % kBlock != 0)
    throw CipherError("the cipher text is not a whole number of blocks");
}

}  // namespace

SlotCipher::SlotCipher(std::string key)
    : key_(std::move(key)),
      cipher_(EVP_CIPHER_fetch(nullptr, cipherName(key_.size()), nullptr), EVP_CIPHER_free) {
  if (!cipher_) throw CipherError("the cipher could not be set up");
}

std::string SlotCipher::encrypt(std::string_view plain) const { return encryptInPlace(std::string(plain)); }

std::string SlotCipher::encryptInPlace(std::string&& plain) const {
  return Base64::encode(encryptedInPlace(std::move(plain)).bytes_);
}

SlotCipher::Enciphered SlotCipher::encryptedInPlace(std::string&& plain) const {
  std::string buffer = std::move(plain);
  const std::size_t length = buffer.size();
  buffer.resize(length + kBlock);  // room for the padding
  encipher(buffer, length);
  return Enciphered(std::move(buffer));
}

std::string SlotCipher::decrypt(std::string_view base64) const { return decryptInPlace(std::string(base64)); }

std::string SlotCipher::decryptInPlace(std::string&& base64) const {
  std::string buffer = std::move(base64);
  Base64::decodeInPlace(buffer);
  requireWholeBlocks(buffer.size());
  auto* data = reinterpret_cast<unsigned char*>(buffer.data());
  Decipher(cipher_.get(), key_).blocks(data, buffer.size());
  buffer.resize(Decipher::unpaddedSize(data, buffer.size()));
  return buffer;
}

// Reads whole groups of Base64 from each part of the file and deciphers the
// whole blocks they give; at the first group that is not plain alphabet (the
// padded last group, a line break after the text, or a fault) the rest of
// the file is judged by Base64::decodeInPlace, which answers exactly as it
// would for the whole text, since everything before it is whole groups.
void SlotCipher::decryptFile(const std::filesystem::path& file, TextBuffer& plain) const {
  const FileText::Opened opened = FileText::openForReading(file);
  plain.prepare(opened.size / 4 * 3 + 3);
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  const Decipher decipher(cipher_.get(), key_);
  std::array<char, kChunk> chunk;
  std::size_t unread = opened.size;
  std::size_t decoded = 0;
  std::size_t deciphered = 0;
  std::size_t carried = 0;  // characters of a group begun in the last part
  while (true) {
    const std::size_t got =
        opened.descriptor.readUpTo(chunk.data() + carried, std::min(kChunk - carried, unread));
    unread -= got;
    const std::size_t available = carried + got;
    const std::size_t whole = available / 4 * 4;
    const std::size_t used = Base64::decodeGroups(chunk.data(), whole, out + decoded);
    decoded += used / 4 * 3;
    const std::size_t blocks = (decoded - deciphered) / kBlock * kBlock;
    decipher.blocks(out + deciphered, blocks);
    deciphered += blocks;
    if (got == 0 || used < whole) {
      std::string rest(chunk.data() + used, available - used);
      const std::size_t begun = rest.size();
      rest.resize(begun + unread);
      rest.resize(begun + opened.descriptor.readUpTo(rest.data() + begun, unread));
      Base64::decodeInPlace(rest);
      std::memcpy(out + decoded, rest.data(), rest.size());
      decoded += rest.size();
      break;
    }
    carried = available - used;
    std::memmove(chunk.data(), chunk.data() + used, carried);
  }
  requireWholeBlocks(decoded);
  decipher.blocks(out + deciphered, decoded - deciphered);
  plain.setSize(Decipher::unpaddedSize(out, decoded));
}

// Enciphers the first `length` bytes of `buffer`, which has room for the
// padding, in place and cuts it to the result.
void SlotCipher::encipher(std::string& buffer, std::size_t length) const {
  const Context context = startedContext(cipher_.get(), key_, true);
  auto* data = reinterpret_cast<unsigned char*>(buffer.data());
  int written = 0;
  if (EVP_EncryptUpdate(context.get(), data, &written, data, static_cast<int>(length)) != 1)
    throw CipherError("the cipher failed");
  int last = 0;
  if (EVP_EncryptFinal_ex(context.get(), data + written, &last) != 1) throw CipherError("the cipher failed");
  buffer.resize(static_cast<std::size_t>(written + last));
}

}  // namespace tlk2
