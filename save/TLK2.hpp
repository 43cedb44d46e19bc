#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Quat.hpp"
#include "core/Rgba32.hpp"
#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "save/TLK2_Save.hpp"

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

  static bool getBoolGlobal(std::string_view name);
  static void setBoolGlobal(std::string_view name, bool value);
  static std::string getStringGlobal(std::string_view name);
  static void setStringGlobal(std::string_view name, const std::string& value);
  static std::int32_t getIntGlobal(std::string_view name);
  static void setIntGlobal(std::string_view name, std::int32_t value);
  static float getFloatGlobal(std::string_view name);
  static void setFloatGlobal(std::string_view name, float value);
  static core::Rgba32 getColor32Global(std::string_view name);
  static void setColor32Global(std::string_view name, const core::Rgba32& value);
  static core::Vec2 getVector2Global(std::string_view name);
  static void setVector2Global(std::string_view name, const core::Vec2& value);
  static core::Quat getQuaternionGlobal(std::string_view name);
  static void setQuaternionGlobal(std::string_view name, const core::Quat& value);
  static core::Vec3 getVector3Global(std::string_view name);
  static void setVector3Global(std::string_view name, const core::Vec3& value);
  static std::string getTypeGlobal(std::string_view name);
  static bool getValueExistsGlobal(std::string_view name);

  static bool getBool(std::string_view name);
  static void setBool(std::string_view name, bool value);
  static std::string getString(std::string_view name);
  static void setString(std::string_view name, const std::string& value);
  static std::int32_t getInt(std::string_view name);
  static void setInt(std::string_view name, std::int32_t value);
  static float getFloat(std::string_view name);
  static void setFloat(std::string_view name, float value);
  static core::Rgba32 getColor32(std::string_view name);
  static void setColor32(std::string_view name, const core::Rgba32& value);
  static core::Vec2 getVector2(std::string_view name);
  static void setVector2(std::string_view name, const core::Vec2& value);
  static core::Quat getQuaternion(std::string_view name);
  static void setQuaternion(std::string_view name, const core::Quat& value);
  static core::Vec3 getVector3(std::string_view name);
  static void setVector3(std::string_view name, const core::Vec3& value);
  static std::string getType(std::string_view name);
  static bool getValueExists(std::string_view name);

 private:
  static TLK2_Manager& manager();
};

}  // namespace tlk2
