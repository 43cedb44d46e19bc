#pragma once

#include <memory>
#include <string>

#include "host/core/Component.hpp"
#include "save/TLK2_store.hpp"

namespace tlk2 {

class LoadPlan;
class SavedRecords;
class SceneRestorer;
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
  // What the manager read from the slot to choose the scene: the restore
  // takes it from here rather than reading and deciphering the file again.
  // Only these records are kept across the scene load, not the slot's text.
  void keepPlan(std::unique_ptr<LoadPlan> plan);

 private:
  void restore(TLK2_Manager& manager);
  void finish(TLK2_Manager& manager);

  std::unique_ptr<LoadPlan> plan_;
};

}  // namespace tlk2
