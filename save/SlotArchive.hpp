#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "save/TLK2_Save.hpp"
#include "save/TLK2_store.hpp"

namespace tlk2 {

// The save slots of a data folder, for tools that look inside them outside the
// game. Uses the same folder, naming and cipher as the save manager. Decrypted
// text stays in memory; slots are replaced atomically. Failures throw
// SaveFileError naming the operation and the file.
class SlotArchive {
 public:
  SlotArchive(std::string persistentDataPath, const TLK2_store& store);

  // The save folder, and whether anything lies there yet.
  std::string savesPath() const;
  bool savesPathExists() const;
  // The largest file the save system reads or writes, in bytes.
  static std::size_t largestFile();
  // The slots' cipher over any text.
  std::string encrypt(std::string_view plain) const;
  std::string decrypt(std::string_view base64) const;

  std::vector<TLK2_Save> list() const;
  // The slot's decrypted XML text.
  std::string decryptedSlot(const std::string& slotName) const;
  // Decrypts and parses the slot.
  void verify(const std::string& slotName) const;
  // The same for a listed slot file, by its path (a listed name such as "a"
  // for "a.sav.sav" does not give the file back).
  void verifyFile(const std::string& path) const;
  void exportSlot(const std::string& slotName, const std::string& file) const;
  // Encrypts a well-formed XML file into the slot, creating the save folder when missing.
  void importSlot(const std::string& file, const std::string& slotName) const;

 private:
  std::string checkedSlotPath(const std::string& operation, const std::string& slotName) const;

  struct Parts;  // the save folder and the cipher, internals of the save system
  std::shared_ptr<const Parts> parts_;
};

}  // namespace tlk2
