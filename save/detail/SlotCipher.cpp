#include "save/detail/SlotCipher.hpp"

#include <openssl/evp.h>

#include <memory>
#include <utility>

#include "save/SaveError.hpp"
#include "save/detail/Base64.hpp"

namespace tlk2 {

namespace {

constexpr std::size_t kBlock = 16;

const EVP_CIPHER* cipherForKey(std::size_t keyBytes) {
  switch (keyBytes) {
    case 16:
      return EVP_aes_128_ecb();
    case 24:
      return EVP_aes_192_ecb();
    case 32:
      return EVP_aes_256_ecb();
    default:
      throw CipherError("the key is " + std::to_string(keyBytes) + " bytes long; it must be 16, 24 or 32");
  }
}

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

}  // namespace

SlotCipher::SlotCipher(std::string key) : key_(std::move(key)) { cipherForKey(key_.size()); }

std::string SlotCipher::encrypt(std::string_view plain) const { return encryptInPlace(std::string(plain)); }

std::string SlotCipher::encryptInPlace(std::string&& plain) const {
  std::string buffer = std::move(plain);
  const std::size_t length = buffer.size();
  buffer.resize(length + kBlock);  // room for the padding
  run(buffer, length, true);
  return Base64::encode(buffer);
}

std::string SlotCipher::decrypt(std::string_view base64) const { return decryptInPlace(std::string(base64)); }

std::string SlotCipher::decryptInPlace(std::string&& base64) const {
  std::string buffer = std::move(base64);
  Base64::decodeInPlace(buffer);
  if (buffer.empty() || buffer.size() % kBlock != 0)
    throw CipherError("the cipher text is not a whole number of blocks");
  run(buffer, buffer.size(), false);
  return buffer;
}

// Runs the cipher in place over the first `length` bytes of `buffer`, which
// has room for the padding, and cuts it to the result.
void SlotCipher::run(std::string& buffer, std::size_t length, bool encrypting) const {
  std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
  if (!context) throw CipherError("the cipher could not be set up");
  const auto* key = reinterpret_cast<const unsigned char*>(key_.data());
  if (EVP_CipherInit_ex(context.get(), cipherForKey(key_.size()), nullptr, key, nullptr,
                        encrypting ? 1 : 0) != 1)
    throw CipherError("the cipher could not be set up");
  auto* data = reinterpret_cast<unsigned char*>(buffer.data());
  int written = 0;
  if (EVP_CipherUpdate(context.get(), data, &written, data, static_cast<int>(length)) != 1)
    throw CipherError("the cipher failed");
  int last = 0;
  if (EVP_CipherFinal_ex(context.get(), data + written, &last) != 1)
    throw CipherError("the padding is wrong after decryption (wrong key or damaged file)");
  buffer.resize(static_cast<std::size_t>(written + last));
}

}  // namespace tlk2
