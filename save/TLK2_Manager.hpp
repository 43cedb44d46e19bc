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
#include "host/core/Component.hpp"
#include "save/TLK2_CustomValue.hpp"
#include "save/TLK2_GameObject.hpp"
#include "save/TLK2_Save.hpp"
#include "save/TLK2_Transform.hpp"
#include "save/TLK2_store.hpp"
#include "save/detail/CustomValues.hpp"
#include "save/detail/SaveFolder.hpp"
#include "save/detail/StoredDocument.hpp"

namespace host {
class Sprite;
}

namespace tlk2 {

// The save manager of a scene: selects and lists slots, holds the typed values
// of the slot and of the current map, and saves and loads them.
class TLK2_Loader;

class TLK2_Manager : public host::Component {
 public:
  static constexpr const char* kNoSlot = "Untilted";

  // Test-file mode.
  std::string PersistentPath;
  std::string PersistentName;
  std::string SaveFilePath;
  bool UseTestFile = false;

  bool showDebug = false;
  bool showMessage = false;
  bool showErrors = false;
  std::string thumbnailPath;
  std::string CurrentGame = kNoSlot;
  std::string SelectedFilePath;
  std::int32_t ListenedGameobjects = 0;
  std::vector<TLK2_GameObject> lst_GameObjects;
  std::vector<TLK2_CustomValue> lst_CustomValues;
  std::vector<TLK2_CustomValue> lst_map_CustomValues;
  std::vector<TLK2_Transform> lst_Transform;
  TLK2_store Storage;
  bool saving = false;

  void awake() override;
  void start() override;

  // The save folder with a trailing "/".
  std::string getSavesPath() const;

  // Slots.
  void SelectOrCreateFile(const std::string& fileName);
  std::vector<TLK2_Save> getSaves() const;
  // A sprite of the whole PNG or JPEG image at `path`, pivot at its centre;
  // nullptr for an empty path or a missing file.
  std::shared_ptr<host::Sprite> LoadSprite(const std::string& path) const;
  void DeleteFile(const std::string& fileName);
  bool CheckFileExists(const std::string& fileName) const;
  bool checkIfMapExists(const std::string& mapName);

  // Slot-scope values in the selected slot.
  void SaveGlobal();
  void LoadGlobal();

  // Maps: the scene's values, run-time objects and placements as an entry of
  // the selected slot. SaveGame also writes the slot-scope values, the last map
  // and, when the settings ask for it, a thumbnail.
  void SaveGame(const std::string& mapName);
  void SaveAsMap(const std::string& mapName);

  // Loads across a scene change through a TLK2_Loader.
  void newGame(const std::string& scene);
  void LoadScene(const std::string& scene);
  void LoadGame();
  void LoadAsMap(const std::string& mapName);
  // The snapshot loads read the file at SaveFilePath.
  void CompleteLoad(const std::string& saveName);
  void OverrideLoad();

  // Information requests: every savable component answers by filling the lists.
  void AskForInformation(bool directSave, const std::string& saveName, int method);
  void CompleteSave(const std::string& saveName);
  void saveRegisteredDatas(const std::string& saveName);

  // Slot-scope values.
  bool getBoolGlobal(std::string_view name) const { return CustomValues::get<bool>(lst_CustomValues, name); }
  void setBoolGlobal(std::string_view name, bool value) { CustomValues::set(lst_CustomValues, name, value); }
  std::string getStringGlobal(std::string_view name) const {
    return CustomValues::get<std::string>(lst_CustomValues, name);
  }
  void setStringGlobal(std::string_view name, const std::string& value) {
    CustomValues::set(lst_CustomValues, name, value);
  }
  std::int32_t getIntGlobal(std::string_view name) const {
    return CustomValues::get<std::int32_t>(lst_CustomValues, name);
  }
  void setIntGlobal(std::string_view name, std::int32_t value) {
    CustomValues::set(lst_CustomValues, name, value);
  }
  float getFloatGlobal(std::string_view name) const {
    return CustomValues::get<float>(lst_CustomValues, name);
  }
  void setFloatGlobal(std::string_view name, float value) {
    CustomValues::set(lst_CustomValues, name, value);
  }
  core::Rgba32 getColor32Global(std::string_view name) const {
    return CustomValues::get<core::Rgba32>(lst_CustomValues, name);
  }
  void setColor32Global(std::string_view name, const core::Rgba32& value) {
    CustomValues::set(lst_CustomValues, name, value);
  }
  core::Vec2 getVector2Global(std::string_view name) const {
    return CustomValues::get<core::Vec2>(lst_CustomValues, name);
  }
  void setVector2Global(std::string_view name, const core::Vec2& value) {
    CustomValues::set(lst_CustomValues, name, value);
  }
  core::Quat getQuaternionGlobal(std::string_view name) const {
    return CustomValues::get<core::Quat>(lst_CustomValues, name);
  }
  void setQuaternionGlobal(std::string_view name, const core::Quat& value) {
    CustomValues::set(lst_CustomValues, name, value);
  }
  core::Vec3 getVector3Global(std::string_view name) const {
    return CustomValues::get<core::Vec3>(lst_CustomValues, name);
  }
  void setVector3Global(std::string_view name, const core::Vec3& value) {
    CustomValues::set(lst_CustomValues, name, value);
  }
  std::string getTypeGlobal(std::string_view name) const {
    return CustomValues::typeOf(lst_CustomValues, name);
  }
  bool getValueExistsGlobal(std::string_view name) const {
    return CustomValues::exists(lst_CustomValues, name);
  }

  // Map-scope values.
  bool getBool(std::string_view name) const { return CustomValues::get<bool>(lst_map_CustomValues, name); }
  void setBool(std::string_view name, bool value) { CustomValues::set(lst_map_CustomValues, name, value); }
  std::string getString(std::string_view name) const {
    return CustomValues::get<std::string>(lst_map_CustomValues, name);
  }
  void setString(std::string_view name, const std::string& value) {
    CustomValues::set(lst_map_CustomValues, name, value);
  }
  std::int32_t getInt(std::string_view name) const {
    return CustomValues::get<std::int32_t>(lst_map_CustomValues, name);
  }
  void setInt(std::string_view name, std::int32_t value) {
    CustomValues::set(lst_map_CustomValues, name, value);
  }
  float getFloat(std::string_view name) const { return CustomValues::get<float>(lst_map_CustomValues, name); }
  void setFloat(std::string_view name, float value) { CustomValues::set(lst_map_CustomValues, name, value); }
  core::Rgba32 getColor32(std::string_view name) const {
    return CustomValues::get<core::Rgba32>(lst_map_CustomValues, name);
  }
  void setColor32(std::string_view name, const core::Rgba32& value) {
    CustomValues::set(lst_map_CustomValues, name, value);
  }
  core::Vec2 getVector2(std::string_view name) const {
    return CustomValues::get<core::Vec2>(lst_map_CustomValues, name);
  }
  void setVector2(std::string_view name, const core::Vec2& value) {
    CustomValues::set(lst_map_CustomValues, name, value);
  }
  core::Quat getQuaternion(std::string_view name) const {
    return CustomValues::get<core::Quat>(lst_map_CustomValues, name);
  }
  void setQuaternion(std::string_view name, const core::Quat& value) {
    CustomValues::set(lst_map_CustomValues, name, value);
  }
  core::Vec3 getVector3(std::string_view name) const {
    return CustomValues::get<core::Vec3>(lst_map_CustomValues, name);
  }
  void setVector3(std::string_view name, const core::Vec3& value) {
    CustomValues::set(lst_map_CustomValues, name, value);
  }
  std::string getType(std::string_view name) const {
    return CustomValues::typeOf(lst_map_CustomValues, name);
  }
  bool getValueExists(std::string_view name) const {
    return CustomValues::exists(lst_map_CustomValues, name);
  }

 private:
  void ensureValueTransitor();
  void startWithTestFile();
  SaveFolder folder() const;
  StoredDocument openSelectedSlot(std::string operation, int numberLimit) const;
  // Refuses (with a logged error) a name that would leave the save folder or
  // make an unusable path; selection also refuses "Untilted".
  bool acceptsFileName(const std::string& fileName) const;
  bool acceptsSelection(const std::string& fileName) const;
  bool slotSelected() const { return CurrentGame != kNoSlot; }
  // Logs "<work file> Saved!" when the current manager shows messages.
  static void announceSaved(const std::string& workPath);
  // Logs `text` when the current manager (Tallykeep2::Manager) shows messages.
  static void currentMessage(std::string_view text);
  // Log the refusal without a selected slot (loads log their go-ahead too).
  bool mapSaveAllowed() const;
  bool mapLoadAllowed() const;
  // Collects, writes the map entry (and the slot-scope values and last map
  // when `withSlotValues`), reports `reportedPath` and ends the save.
  void saveMap(const std::string& mapName, bool withSlotValues, const std::string& reportedPath);
  void captureThumbnail();
  TLK2_Loader& createLoader() const;
  // A loader that will select this manager's slot again in the next scene.
  TLK2_Loader& prepareLoader() const;
  // Reads the selected slot and asks the loader to load the scene of its mapToLoad
  // (of the slot's last map for a game load).
  void loadSceneOfMap(const std::string& operation, TLK2_Loader& loader);

  void message(std::string_view text) const;
  void error(std::string_view text) const;
  void debug(std::string_view text) const;
};

}  // namespace tlk2
