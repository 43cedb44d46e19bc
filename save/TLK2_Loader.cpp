#include "save/TLK2_Loader.hpp"

#include <string_view>

#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "save/SaveError.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/SceneRestorer.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/StoredDocument.hpp"

namespace tlk2 {

void TLK2_Loader::awake() {
  Storage = TLK2_store::load();
  world().keepAcrossLoads(gameObject());
}

void TLK2_Loader::LoadScene(const std::string& scene) { world().loadScene(scene); }

void TLK2_Loader::onLevelWasLoaded(int /*buildIndex*/) {
  TLK2_Manager* manager = Tallykeep2::Manager();
  try {
    if (manager == nullptr) throw SetupError("the loaded scene has no save manager");
    if (newGame) {
      manager->SelectOrCreateFile(fileName);
    } else {
      restore(*manager);
    }
  } catch (...) {
    // A failed restore must not leave the game frozen or the loader waiting for another load.
    world().time().setTimeScale(1.f);
    world().destroy(gameObject());
    throw;
  }
  world().destroy(gameObject());
}

void TLK2_Loader::restore(TLK2_Manager& manager) {
  StoredDocument document = StoredDocument::open("TLK2_Loader", SaveFilePath, Tallykeep2::cipher(),
                                                 WorkFile::draw(WorkFile::kReaderLimit));
  // A snapshot load names no slot; the new scene then keeps no slot selected.
  if (!fileName.empty()) manager.SelectOrCreateFile(fileName);
  host::Time& time = world().time();
  if (loadGame) {
    if (manager.showDebug) host::Log::info("Loading globales values");
    time.setTimeScale(0.f);
    manager.LoadGlobal();
  }
  time.setTimeScale(0.f);
  SceneRestorer restorer(world(), manager.showErrors);
  std::string currentMap;
  for (pugi::xml_node maps : document.root().children("maps")) {
    for (pugi::xml_node entry : maps.children()) {
      for (pugi::xml_node child : entry.children()) {
        if (std::string_view(child.name()) == "MapName") {
          currentMap = child.text().get();
        } else if (currentMap == mapToLoad) {
          document.guarded([&] { restoreMapChild(child, manager, restorer); });
        }
      }
    }
    document.discardWorkFile();
    finish(manager);
  }
  // A document without a "maps" section still leaves the game running.
  time.setTimeScale(1.f);
}

void TLK2_Loader::restoreMapChild(pugi::xml_node child, TLK2_Manager& manager,
                                  SceneRestorer& restorer) const {
  const std::string_view name = child.name();
  if (name == "CustomValues") {
    for (pugi::xml_node record : child.children())
      manager.lst_map_CustomValues.push_back(SlotDocument::readValue(record));
  } else if (name == "GameObjects") {
    host::GameObject& container = world().createObject("LoadedObjects");
    for (pugi::xml_node record : child.children()) restorer.restoreObject(record, &container);
  } else if (name == "Transforms") {
    for (pugi::xml_node record : child.children()) restorer.restorePlacement(record);
  }
}

void TLK2_Loader::finish(TLK2_Manager& manager) {
  if (manager.showMessage) host::Log::info("Loaded in a new scene");
  world().time().setTimeScale(1.f);
  Tallykeep2::BroadcastAll("OnLoadingFinished");
}

}  // namespace tlk2
