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
#include "save/detail/LoadPlan.hpp"
#include "save/detail/SceneRestorer.hpp"

namespace tlk2 {

TLK2_Loader::TLK2_Loader() = default;
TLK2_Loader::~TLK2_Loader() = default;

void TLK2_Loader::keepPlan(std::unique_ptr<LoadPlan> plan) { plan_ = std::move(plan); }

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

namespace {

void restoreSection(const LoadPlan::Section& section, SavedRecords::Cursor& records, TLK2_Manager& manager,
                    SceneRestorer& restorer, host::World& world) {
  switch (section.kind) {
    case LoadPlan::Section::Kind::Values:
      manager.lst_map_CustomValues.insert(manager.lst_map_CustomValues.end(), section.values.begin(),
                                          section.values.end());
      break;
    case LoadPlan::Section::Kind::Objects: {
      host::GameObject& container = world.createObject("LoadedObjects");
      for (std::size_t i = 0; i < section.records; ++i) restorer.restoreObject(records.next(), &container);
      break;
    }
    case LoadPlan::Section::Kind::Transforms:
      for (std::size_t i = 0; i < section.records; ++i) restorer.restorePlacement(records.next());
      break;
  }
}

}  // namespace

void TLK2_Loader::restore(TLK2_Manager& manager) {
  // Game time stands still during the restore and runs again when it ends,
  // whichever way (a failed read or a document without "maps" included).
  const FrozenTime frozen(world().time());
  std::unique_ptr<LoadPlan> plan = std::move(plan_);
  if (!plan || plan->file() != SaveFilePath || plan->wantedMap() != mapToLoad)
    plan = std::make_unique<LoadPlan>(LoadPlan::read("TLK2_Loader", SaveFilePath, Tallykeep2::cipher(),
                                                     WorkFile::draw(WorkFile::kReaderLimit), mapToLoad));
  // A snapshot load names no slot; the new scene then keeps no slot selected.
  if (!fileName.empty()) manager.SelectOrCreateFile(fileName);
  if (loadGame) {
    if (manager.showDebug) host::Log::info("Loading globales values");
    manager.loadGlobal(plan.get());  // sets the time scale to 1 when it ends
    world().time().setTimeScale(0.f);
  }
  SceneRestorer restorer(world(), manager.showErrors);
  SavedRecords::Cursor records = plan->records();
  const std::size_t mapsCount = plan->maps().size();
  for (std::size_t i = 0; i < mapsCount; ++i) {
    for (const LoadPlan::Section& section : plan->maps()[i])
      asFileOperation("TLK2_Loader", SaveFilePath,
                      [&] { restoreSection(section, records, manager, restorer, world()); });
    // The records go with the work file once the last section is restored.
    if (i + 1 == mapsCount)
      plan.reset();
    else
      plan->discardWorkFile();
    finish(manager);
  }
}

void TLK2_Loader::finish(TLK2_Manager& manager) {
  if (manager.showMessage) host::Log::info("Loaded in a new scene");
  world().time().setTimeScale(1.f);
  Tallykeep2::BroadcastAll("OnLoadingFinished");
}

}  // namespace tlk2
