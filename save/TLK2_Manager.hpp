#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Component.hpp"
#include "save/TLK2_CustomValue.hpp"
#include "save/TLK2_GameObject.hpp"
#include "save/TLK2_Save.hpp"
#include "save/TLK2_Transform.hpp"
#include "save/TLK2_store.hpp"
#include "save/TypedValueMembers.hpp"

namespace host {
class Sprite;
}

namespace tlk2 {

class LoadPlan;
class SaveFolder;
class StoredDocument;
struct SlotEdit;
class TLK2_Loader;

// The save manager of a scene: selects and lists slots, holds the typed values
// of the slot and of the current map, and saves and loads them.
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
  // Why SelectOrCreateFile refuses `fileName` ("Untilted", or a name that would
  // leave the save folder or make an unusable path), as it logs it; nothing
  // for a name it takes.
  static std::optional<std::string> selectionRefusal(const std::string& fileName);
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

  // Typed values: getBoolGlobal, setBoolGlobal, ... at slot scope and getBool,
  // setBool, ... at map scope.
  TLK2_TYPED_VALUE_MEMBERS(Global, lst_CustomValues, , const)
  TLK2_TYPED_VALUE_MEMBERS(, lst_map_CustomValues, , const)

 private:
  void ensureValueTransitor();
  void startWithTestFile();
  SaveFolder folder() const;
  StoredDocument openSelectedSlot(std::string operation, int numberLimit) const;
  // Makes `edit` on the selected slot and writes it back.
  void rewriteSelectedSlot(std::string operation, const SlotEdit& edit) const;
  // LoadGlobal reading from `opened` when that is the selected slot, already
  // read by the load under way, and from the file otherwise.
  void loadGlobal(const LoadPlan* read);
  friend class TLK2_Loader;
  // Refuses (with a logged error) a name that would leave the save folder or
  // make an unusable path; selection also refuses "Untilted".
  bool acceptsFileName(const std::string& fileName) const;
  bool acceptsSelection(const std::string& fileName) const;
  bool accepts(const std::optional<std::string>& refusal) const;
  static std::optional<std::string> fileNameRefusal(const std::string& fileName);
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
