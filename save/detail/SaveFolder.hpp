#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "save/TLK2_Save.hpp"

namespace tlk2 {

class TLK2_store;

// Where slots, thumbnails and snapshots lie: paths composed by plain text
// concatenation from the persistent data folder and the settings, so the game
// and the slot tool find the same files.
class SaveFolder {
 public:
  SaveFolder(std::string persistentDataPath, const TLK2_store& store);

  // The save folder with a trailing "/".
  std::string savesPath() const;
  std::string slotFileName(std::string_view slotName) const;
  std::string slotPath(std::string_view slotName) const;
  // savesPath + "Thumbnails/" + slot file name + ".png".
  std::string thumbnailPath(std::string_view slotFileName) const;
  // The slot name of a slot file name: the "." + extension that ends it removed
  // (only there: the slot "my.save" is the file "my.save.sav").
  std::string slotNameOf(std::string_view fileName) const;
  // `path` with every occurrence of savesPath() removed.
  std::string withoutSavesPath(std::string_view path) const;

  // Removes the replacement files that writers which are gone left beside
  // slots and thumbnails; a failed removal is logged as an error.
  void removeStalePartials() const;

  // Whether the save folder is there; false when nothing lies at its path.
  // Throws SaveError when something that is not a folder lies at it or on the
  // way to it, or it cannot be looked at.
  bool exists() const;
  // Every file of the save folder with the slot extension, newest first by
  // last-write time (ties keep the listing order), with its thumbnail. Throws
  // SaveFileError when there is no save folder or it cannot be listed.
  std::vector<TLK2_Save> listSlots() const;

  // A name that stays inside the save folder as one usable file name: not
  // empty, "." or "..", and without "/", "\\" or NUL.
  static bool isUsableSlotName(std::string_view name);
  // The rule above, as the refusals state it.
  static constexpr const char* kSlotNameRule =
      "a slot name must not be empty, \".\" or \"..\", nor hold \"/\", \"\\\" or NUL";

 private:
  std::string persistentDataPath_;
  std::string directoryName_;
  std::string extension_;
};

}  // namespace tlk2
