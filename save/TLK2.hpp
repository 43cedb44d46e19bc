#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "save/TLK2_CustomValue.hpp"
#include "save/TLK2_Save.hpp"
#include "save/TypedValueMembers.hpp"

namespace host {
class Sprite;
}

namespace tlk2 {

class TLK2_Manager;
class TLK2_ValueTransitor;

// The save system's entry point for game code: every member forwards to the
// current save manager (Tallykeep2::Manager) at the moment of the call. Members
// that need a manager throw SetupError when no scene has one.
class TLK2 {
 public:
  TLK2() = delete;

  static bool fileSelected();
  static std::string currentFileName();
  static const std::string& EncryptionKey();
  static TLK2_ValueTransitor* ValueTransitor();

  static void SaveGame(const std::string& mapName);
  static void NewGame(const std::string& scene);
  static void LoadScene(const std::string& scene);
  static void LoadGame();
  static void LoadGlobal();
  static void SaveGlobal();
  static std::vector<TLK2_Save> getSaves();
  static std::shared_ptr<host::Sprite> LoadSpriteFromPath(const std::string& path);
  static void SelectOrCreateFile(const std::string& fileName);
  static bool CheckFileExists(const std::string& fileName);
  static void DeleteFile(const std::string& fileName);
  static void SaveAsMap(const std::string& mapName);
  static void LoadFromMap(const std::string& mapName);
  static bool CheckIfMapExists(const std::string& mapName);
  static std::string getSavesPath();
  static void AskForInformation();

  // Typed values of the current manager: getBoolGlobal, setBoolGlobal, ... at
  // slot scope and getBool, setBool, ... at map scope.
  TLK2_TYPED_VALUE_MEMBERS(Global, slotValues(), static, )
  TLK2_TYPED_VALUE_MEMBERS(, mapValues(), static, )

 private:
  static TLK2_Manager& manager();
  static std::vector<TLK2_CustomValue>& slotValues();
  static std::vector<TLK2_CustomValue>& mapValues();
};

}  // namespace tlk2
