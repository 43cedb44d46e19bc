#pragma once

#include <pugixml.hpp>
#include <string>

#include "save/TLK2_Manager.hpp"
#include "tests/support/WorldFixture.hpp"

namespace save_tests {

// The settings a test packs as the asset "store".
struct StoreSettings {
  std::string path = "/Saves/QuickSave.sav";
  std::string directoryName = "Saves";
  std::string key = "0123456789abcdef0123456789abcdef";
  std::string extension = "sav";
  bool showDebug = true;
  bool showMessage = true;
  bool showErrors = true;
  bool useThumbnails = false;
};

// A world whose content folder is a private folder holding the given store
// settings, with the save templates registered.
class SaveTest : public testing_support::WorldTest {
 protected:
  SaveTest() { packStore(StoreSettings{}); }

  // Replaces the packed settings; takes effect for what loads them next.
  void packStore(const StoreSettings& settings);
  // A scene object with a save manager, after its first frame.
  tlk2::TLK2_Manager& addManager(bool started = true);

  std::string slotPath(const std::string& slotName) const;
  // The decrypted document of a stored file.
  std::string decryptedText(const std::string& file) const;
  void parse(const std::string& file, pugi::xml_document& into) const;
  // The names of the root's children, joined by spaces.
  static std::string childNames(pugi::xml_node node);

  testing_support::TempDir contentDir;
  tlk2::TLK2_Manager* manager = nullptr;
};

}  // namespace save_tests
