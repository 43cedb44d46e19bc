#pragma once

#include <any>
#include <string>
#include <string_view>

namespace tlk2 {

class SlotCipher;
class TLK2_Manager;
class TLK2_ValueTransitor;
class TLK2_store;

// The save system's process-wide state: the settings, the current manager,
// the cipher key, the test file path and the value carrier. The settings and
// the key are read once, on the first use of any member; every new world
// starts over.
class Tallykeep2 {
 public:
  Tallykeep2() = delete;

  static const TLK2_store& Storage();
  // The current save manager (the last one created), or nullptr.
  static TLK2_Manager* Manager();
  static void setManager(TLK2_Manager* manager);
  static const std::string& EncryptionKey();
  static const std::string& tst_filePath();
  static void setTstFilePath(std::string path);
  // The value carrier, or nullptr.
  static TLK2_ValueTransitor* ValueTransitor();
  static void setValueTransitor(TLK2_ValueTransitor* transitor);

  // The cipher under EncryptionKey; throws CipherError when the key has a
  // length other than 16, 24 or 32 bytes.
  static const SlotCipher& cipher();
  static std::string Encrypt(std::string_view toEncrypt);
  static std::string Decrypt(std::string_view toDecrypt);

  // Sends the message `function` (with `msg`, which may be empty) to every
  // active root object of the world and its active descendants.
  static void BroadcastAll(std::string_view function, const std::any& msg = {});
};

}  // namespace tlk2
