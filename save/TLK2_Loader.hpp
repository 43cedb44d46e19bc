#pragma once

#include <memory>
#include <string>

#include "host/core/Component.hpp"
#include "save/TLK2_store.hpp"

namespace pugi {
class xml_node;
}

namespace tlk2 {

class SceneRestorer;
class StoredDocument;
class TLK2_Manager;

// Carries a load across one scene change: it survives the load it asks for,
// and when the new level is reported loaded it selects the slot again in the
// new scene's manager, restores the saved map there, and removes itself.
class TLK2_Loader : public host::Component {
 public:
  static constexpr const char* kTemplateName = "TLK2_Loader";

  std::string SaveFilePath;
  TLK2_store Storage;
  std::string CurrentGame;
  std::string mapToLoad;
  std::string fileName;
  bool loadGame = false;
  bool newGame = false;

  TLK2_Loader();
  ~TLK2_Loader() override;

  void awake() override;
  void onLevelWasLoaded(int buildIndex) override;

  // Asks the host to load the scene `scene` in place of the current one.
  void LoadScene(const std::string& scene);
  // The slot document the manager read to choose the scene: the restore reads
  // it from here rather than reading, deciphering and parsing the file again.
  void keepOpenedSlot(std::unique_ptr<StoredDocument> slot);

 private:
  void restore(TLK2_Manager& manager);
  void restoreMapChild(pugi::xml_node child, TLK2_Manager& manager, SceneRestorer& restorer) const;
  void finish(TLK2_Manager& manager);

  std::unique_ptr<StoredDocument> openedSlot_;
};

}  // namespace tlk2
