#include "save/TLK2_Loader.hpp"

#include <memory>
#include <string_view>

#include "host/core/GameObject.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "save/SaveError.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/OperationGuards.hpp"
#include "save/detail/SceneRestorer.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/StoredDocument.hpp"

namespace tlk2 {

TLK2_Loader::TLK2_Loader() = default;
TLK2_Loader::~TLK2_Loader() = default;

void TLK2_Loader::keepOpenedSlot(std::unique_ptr<StoredDocument> slot) { openedSlot_ = std::move(slot); }

void TLK2_Loader::awake() {
  Storage = TLK2_store::load(world().paths());
  world().keepAcrossLoads(gameObject());
}

void TLK2_Loader::LoadScene(const std::string& scene) { world().loadScene(scene); }

void TLK2_Loader::onLevelWasLoaded(int /*buildIndex*/) {
  // Also when the work fails: the loader must not wait for another load.
  const DestroyedUnlessKept done(world(), gameObject());
  TLK2_Manager* manager = Tallykeep2::Manager();
  if (manager == nullptr) throw SetupError("the loaded scene has no save manager");
  if (newGame) {
    manager->SelectOrCreateFile(fileName);
  } else {
    restore(*manager);
  }
}

void TLK2_Loader::restore(TLK2_Manager& manager) {
  // Game time stands still during the restore and runs again when it ends,
  // whichever way (a failed read or a document without "maps" included).
  const FrozenTime frozen(world().time());
  std::unique_ptr<StoredDocument> opened = std::move(openedSlot_);
  if (!opened || opened->file() != SaveFilePath)
    opened = std::make_unique<StoredDocument>(StoredDocument::open(
        "TLK2_Loader", SaveFilePath, Tallykeep2::cipher(), WorkFile::draw(WorkFile::kReaderLimit)));
  const StoredDocument& document = *opened;
  // A snapshot load names no slot; the new scene then keeps no slot selected.
  if (!fileName.empty()) manager.SelectOrCreateFile(fileName);
  if (loadGame) {
    if (manager.showDebug) host::Log::info("Loading globales values");
    manager.loadGlobal(&document);  // sets the time scale to 1 when it ends
    world().time().setTimeScale(0.f);
  }
  SceneRestorer restorer(world(), manager.showErrors);
  std::string currentMap;
  for (pugi::xml_node maps : document.root().children("maps")) {
    for (pugi::xml_node entry : maps.children()) {
      for (pugi::xml_node child : entry.children()) {
        if (std::string_view(child.name()) == "MapName") {
          currentMap = child.text().get();
        } else if (currentMap == mapToLoad) {
          asFileOperation("TLK2_Loader", SaveFilePath, [&] { restoreMapChild(child, manager, restorer); });
        }
      }
    }
    document.discardWorkFile();
    finish(manager);
  }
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
