/*
 * Writes a scene's state to enciphered slot files and brings it back, into the running scene or
 * across a scene change. A map save first broadcasts a request that makes components fill the
 * lists, then passes these in a SlotEdit to rewriteSelectedSlot. A map load reads the slot into a
 * LoadPlan and hands it to a TLK2_Loader, which outlives the scene. awake has to come first,
 * because it loads Storage and registers the manager that answering components look up.
 * SelectOrCreateFile has to precede slot saves and map loads, which are refused while CurrentGame
 * is still kNoSlot.
 */
#include "save/TLK2_Manager.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/platform/Paths.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/ImageCodec.hpp"
#include "host/render/Sprite.hpp"
#include "save/SaveError.hpp"
#include "save/TLK2_Loader.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/OperationGuards.hpp"
#include "save/detail/SaveFolder.hpp"
#include "save/detail/LoadPlan.hpp"
#include "save/detail/SceneRestorer.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/SlotEdit.hpp"
#include "save/detail/SlotRewrite.hpp"
#include "save/detail/StoredDocument.hpp"

namespace tlk2 {

namespace {

constexpr const char* kValueTransitorName = "TLK2_ValueTransitor";

// The error_code overload keeps a failed lookup from throwing; a path that cannot be examined
// counts as missing.
bool fileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

}  // namespace

// Storage is loaded first because the three flags are copied from it. If the settings cannot be
// read, the exception leaves before setManager, so a manager without settings is not registered.
void TLK2_Manager::awake() {
  Storage = TLK2_store::load(world().paths());
  ensureValueTransitor();
  showMessage = Storage.showMessage;
  showDebug = Storage.showDebug;
  showErrors = Storage.showErrors;
  Tallykeep2::setManager(this);
}

// The carrier survives scene loads, so a later scene's manager has to find the one already there
// instead of making a second. The lookup goes by name, which is why the name is set explicitly on
// the new object.
void TLK2_Manager::ensureValueTransitor() {
  if (world().find(kValueTransitorName) != nullptr) return;
  if (host::GameObject* carrier = world().instantiate(kValueTransitorName))
    carrier->setName(kValueTransitorName);
}

void TLK2_Manager::start() {
  // A crash during an earlier run's save can leave a slot in plain text behind.
  WorkFile::removeStale(world().paths().temporaryCachePathText());
  // Test mode leaves before the save folder is created, so SaveFilePath then comes from the
  // Persistent fields and not from Storage.
  if (UseTestFile) {
    startWithTestFile();
    return;
  }
  const std::string persistent = world().paths().persistentDataPathText();
  // A DirectoryName of "N/A" means that no folder is created here. Otherwise a failure is logged
  // and start goes on.
  if (Storage.DirectoryName != "N/A") {
    std::error_code failed;
    std::filesystem::create_directories(persistent + "/" + Storage.DirectoryName, failed);
    if (failed) error("Cannot create the save folder " + getSavesPath() + ": " + failed.message());
  }
  // Storage.path is appended as it stands, so it has to bring its own leading separator: "/data"
  // and "/a.sav" give "/data/a.sav".
  SaveFilePath = persistent + Storage.path;
  folder().removeStalePartials();
}

void TLK2_Manager::startWithTestFile() {
  // Joined with the platform's separator, so the file lies inside the folder checked below.
  SaveFilePath = PersistentPath + "/" + PersistentName;
  Tallykeep2::setTstFilePath(SaveFilePath);
  // The log flags come from the registered manager, or from this one when none is registered.
  const TLK2_Manager& current = Tallykeep2::Manager() != nullptr ? *Tallykeep2::Manager() : *this;
  std::error_code ignored;
  if (!std::filesystem::is_directory(PersistentPath, ignored)) {
    if (current.showErrors) host::Log::info("Directory " + PersistentPath + " don't exists");
    return;
  }
  // An empty name makes the path the folder itself, which exists, so without this test the file
  // check below would pass.
  if (PersistentName.empty()) {
    if (current.showErrors) host::Log::info("You must gives a name to the file!");
    return;
  }
  if (!fileExists(SaveFilePath)) {
    FileText::writeOwnerOnly(SaveFilePath, "");
    if (current.showMessage) host::Log::info("File " + PersistentName + " has been created");
    return;
  }
  if (current.showMessage) host::Log::info("All is valid!");
}

std::string TLK2_Manager::getSavesPath() const { return folder().savesPath(); }

SaveFolder TLK2_Manager::folder() const {
  return SaveFolder(world().paths().persistentDataPathText(), Storage);
}

StoredDocument TLK2_Manager::openSelectedSlot(std::string operation, int numberLimit) const {
  return StoredDocument::open(std::move(operation), SelectedFilePath, Tallykeep2::cipher(),
                              WorkFile::draw(numberLimit));
}

// SaveGlobal and both map saves write through here. The edit says which parts of the slot are
// replaced, and announceSaved is handed over as the callback that reports the work file.
void TLK2_Manager::rewriteSelectedSlot(std::string operation, const SlotEdit& edit) const {
  SlotRewrite slot(std::move(operation), SelectedFilePath, Tallykeep2::cipher(),
                   WorkFile::draw(WorkFile::kWriterLimit));
  slot.write(edit, announceSaved);
}

// Follows the registered manager's flag, unlike message, which follows this object's own. Being
// static, it can serve the announceSaved callback, and it logs nothing when no manager is
// registered.
void TLK2_Manager::currentMessage(std::string_view text) {
  const TLK2_Manager* current = Tallykeep2::Manager();
  if (current != nullptr && current->showMessage) host::Log::info(text);
}

void TLK2_Manager::announceSaved(const std::string& workPath) { currentMessage(workPath + " Saved!"); }

// Returns the reason instead of logging it, so that selectionRefusal can offer the same text to
// callers that have no manager.
std::optional<std::string> TLK2_Manager::fileNameRefusal(const std::string& fileName) {
  if (SaveFolder::isUsableSlotName(fileName)) return std::nullopt;
  return "This file name (" + fileName + ") is refused: " + SaveFolder::kSlotNameRule + ".";
}

// CurrentGame uses kNoSlot to mean that nothing is selected, so that word is turned down before
// the general name rule is tried. DeleteFile and CheckFileExists use only the general rule.
std::optional<std::string> TLK2_Manager::selectionRefusal(const std::string& fileName) {
  if (fileName == kNoSlot) return "This file name (" + fileName + ") is forbidden.";
  return fileNameRefusal(fileName);
}

// The result does not depend on showErrors: a refused name still yields false when errors are not
// shown.
bool TLK2_Manager::accepts(const std::optional<std::string>& refusal) const {
  if (!refusal) return true;
  error(*refusal);
  return false;
}

bool TLK2_Manager::acceptsSelection(const std::string& fileName) const {
  return accepts(selectionRefusal(fileName));
}

bool TLK2_Manager::acceptsFileName(const std::string& fileName) const {
  return accepts(fileNameRefusal(fileName));
}

// An existing file is selected without being opened, so a damaged slot shows up only at the first
// read or write. A missing one is created as an empty slot first.
void TLK2_Manager::SelectOrCreateFile(const std::string& fileName) {
  if (!acceptsSelection(fileName)) return;
  const std::string path = folder().slotPath(fileName);
  if (!fileExists(path)) {
    StoredDocument slot = StoredDocument::create("SelectOrCreateFile", path, Tallykeep2::cipher(),
                                                 WorkFile::draw(WorkFile::kWriterLimit));
    slot.guarded([&] { SlotDocument::makeEmptySlot(slot.root()); });
    slot.write(announceSaved);
    currentMessage("Selected: " + SaveFilePath);
  }
  // The selection changes only once the file is there; a creation that throws keeps the previous
  // one. Both fields have to change together, since slotSelected tests CurrentGame while reads and
  // writes go to SelectedFilePath.
  SelectedFilePath = path;
  CurrentGame = folder().withoutSavesPath(path);
}

std::vector<TLK2_Save> TLK2_Manager::getSaves() const { return folder().listSlots(); }

std::shared_ptr<host::Sprite> TLK2_Manager::LoadSprite(const std::string& path) const {
  if (path.empty() || !fileExists(path)) return nullptr;
  return host::Sprite::fromImageBytes(FileText::read(path));
}

// A file that is already gone, or cannot be removed, raises no exception and logs nothing.
void TLK2_Manager::DeleteFile(const std::string& fileName) {
  if (!acceptsFileName(fileName)) return;
  std::error_code ignored;
  std::filesystem::remove(folder().slotPath(fileName), ignored);
}

// The name is tested first, so a refused one gives false and no path is built from it.
bool TLK2_Manager::CheckFileExists(const std::string& fileName) const {
  return acceptsFileName(fileName) && fileExists(folder().slotPath(fileName));
}

bool TLK2_Manager::checkIfMapExists(const std::string& mapName) {
  if (!slotSelected()) {
    message("Action not allowed: Please select a file before, this action will return false.");
    return false;
  }
  return LoadPlan::holdsMap("checkIfMapExists", SelectedFilePath, Tallykeep2::cipher(),
                            WorkFile::draw(WorkFile::kReaderLimit), mapName);
}

// --- slot-scope values ---------------------------------------------------------

void TLK2_Manager::SaveGlobal() {
  if (!slotSelected()) {
    message("Saving not allowed: You have to select a file before save any value.");
    return;
  }
  // Listeners hear this before the values are written, so they can still set slot values that
  // belong in this save.
  Tallykeep2::BroadcastAll("OnBeginSaving");
  const RaisedFlag running(saving);
  SlotEdit edit;
  // The edit holds a pointer to the list, not a copy, so the list has to stay unchanged until the
  // rewrite returns. No map is set in this edit.
  edit.globalValues = &lst_CustomValues;
  rewriteSelectedSlot("SaveGlobal", edit);
  currentMessage("Saved and encrypted: " + SaveFilePath);
  Tallykeep2::BroadcastAll("OnSavingFinished");
}

void TLK2_Manager::LoadGlobal() { loadGlobal(nullptr); }

// The loader passes the plan it already holds to save a second read. The plan counts only if it
// was read from the selected file; a null plan or one from another slot makes this method read the
// file itself.
void TLK2_Manager::loadGlobal(const LoadPlan* read) {
  if (!slotSelected()) {
    message("Loading not allowed: You have to select a file before load any value.");
    return;
  }
  debug("Loading globales values");
  Tallykeep2::BroadcastAll("OnLoadingBegin");
  {
    // The inner block ends the freeze before the two finishing broadcasts, so their listeners run
    // outside it.
    const FrozenTime frozen(world().time());
    // Declared outside the if so that the plan read here outlives the reference taken to it below.
    std::optional<LoadPlan> own;
    if (read == nullptr || read->file() != SelectedFilePath)
      own.emplace(LoadPlan::readGlobalValues("LoadGlobal", SelectedFilePath, Tallykeep2::cipher(),
                                             WorkFile::draw(WorkFile::kReaderLimit)));
    const LoadPlan& slot = own ? *own : *read;
    // Cleared only after the read has succeeded; a read that throws leaves the old values in
    // place.
    lst_CustomValues.clear();
    TLK2_Manager& current = Tallykeep2::Manager() != nullptr ? *Tallykeep2::Manager() : *this;
    current.lst_CustomValues.insert(current.lst_CustomValues.end(), slot.globalValues().begin(),
                                    slot.globalValues().end());
  }
  Tallykeep2::BroadcastAll("TLK2_OnGlobalLoadingFinished");
  Tallykeep2::BroadcastAll("OnLoadingFinished");
}

// --- maps ------------------------------------------------------------------------

bool TLK2_Manager::mapSaveAllowed() const {
  if (slotSelected()) return true;
  message("Saving not allowed: You have to select a file before save a map inside");
  return false;
}

void TLK2_Manager::SaveGame(const std::string& mapName) {
  if (!mapSaveAllowed()) return;
  message("Saving allowed: No information");
  Tallykeep2::BroadcastAll("OnBeginSaving");
  {
    // The block lowers the flag before the thumbnail is captured, while OnSavingFinished, sent
    // inside saveMap, still goes out with it raised.
    const RaisedFlag running(saving);
    saveMap(mapName, true, SelectedFilePath);
  }
  if (Storage.useThumbnails) captureThumbnail();
}

// Writes the map entry alone: the slot values and the last-map mark stay out of the edit, so a
// later LoadGame is not redirected to this map.
void TLK2_Manager::SaveAsMap(const std::string& mapName) {
  if (!mapSaveAllowed()) return;
  const RaisedFlag running(saving);
  message("Saving allowed: No information");
  Tallykeep2::BroadcastAll("OnBeginSaving");
  saveMap(mapName, false, SaveFilePath);
}

void TLK2_Manager::saveMap(const std::string& mapName, bool withSlotValues, const std::string& reportedPath) {
  // Method 0 without a direct save only collects; method 1 could call SaveGlobal and write the
  // slot an extra time. If the count of answers does not match, the map is still written with the
  // records that came in.
  AskForInformation(false, "", 0);
  const std::string scene = world().activeSceneName();
  SlotEdit edit;
  if (withSlotValues) edit.globalValues = &lst_CustomValues;
  edit.map.emplace(
      SlotEdit::MapEntry{mapName, scene, {lst_map_CustomValues, lst_GameObjects, lst_Transform}});
  edit.marksLastMap = withSlotValues;
  rewriteSelectedSlot(withSlotValues ? "SaveGame" : "SaveAsMap", edit);
  currentMessage("Saved and encrypted: " + reportedPath);
  Tallykeep2::BroadcastAll("OnSavingFinished");
}

void TLK2_Manager::captureThumbnail() {
  const SaveFolder saves = folder();
  const std::string path = saves.thumbnailPath(saves.withoutSavesPath(SelectedFilePath));
  // Replaced like a slot, so that a failure or a crash keeps the previous thumbnail.
  try {
    asFileOperation("SaveGame", path, [&] {
      std::filesystem::create_directories(saves.savesPath() + "Thumbnails");
      FileText::replaceAtomically(
          path, host::ImageCodec::encodePng(world().service<host::Framebuffer>().capture()));
    });
  } catch (const SaveError& failed) {
    // The slot is in place by now: the save went through without its picture.
    host::Log::error(std::string("[TLK2] The slot is saved, its thumbnail is not: ") + failed.what());
    return;
  }
  // Reached only once the new picture is in place; after a failure the field keeps its earlier
  // path.
  thumbnailPath = path;
}

// --- loads -------------------------------------------------------------------------

TLK2_Loader& TLK2_Manager::createLoader() const {
  host::GameObject* object = world().instantiate(TLK2_Loader::kTemplateName);
  TLK2_Loader* loader = object != nullptr ? object->getComponent<TLK2_Loader>() : nullptr;
  if (loader == nullptr)
    throw SetupError("the object template \"TLK2_Loader\" is missing or has no TLK2_Loader");
  return *loader;
}

// Copies the selection into the loader because this manager belongs to the scene being left. The
// caller then adds what to load: newGame, loadGame or mapToLoad.
TLK2_Loader& TLK2_Manager::prepareLoader() const {
  TLK2_Loader& loader = createLoader();
  loader.SaveFilePath = SelectedFilePath;
  loader.CurrentGame = CurrentGame;
  loader.fileName = folder().slotNameOf(CurrentGame);
  return loader;
}

// The loader's fields have to be set before this call. With loadGame set, no map is named and
// mapToLoad is taken from the plan's last map; after LoadAsMap("Cave") the plan is read for "Cave"
// and mapToLoad stays "Cave".
void TLK2_Manager::loadSceneOfMap(const std::string& operation, TLK2_Loader& loader) {
  // If reading the slot throws, this guard destroys the loader, which would otherwise stay in the
  // scene with nothing to restore. keep() below releases it once the plan is handed over.
  DestroyedUnlessKept unread(world(), loader.gameObject());
  std::optional<std::string> wanted;
  if (!loader.loadGame) wanted = loader.mapToLoad;
  auto plan = std::make_unique<LoadPlan>(LoadPlan::read(operation, SelectedFilePath, Tallykeep2::cipher(),
                                                        WorkFile::draw(WorkFile::kReaderLimit), wanted));
  if (loader.loadGame) loader.mapToLoad = plan->lastMap();
  for (const std::string& scene : plan->scenes()) loader.LoadScene(scene);
  // Done before the plan moves to the loader, so the work file does not last through the scene
  // change.
  plan->discardWorkFile();
  loader.keepPlan(std::move(plan));
  unread.keep();
  message("Loading the scene");
}

// Neither tests for a selected slot nor reads one: the scene comes from the caller, and the loader
// gets no plan.
void TLK2_Manager::newGame(const std::string& scene) {
  TLK2_Loader& loader = prepareLoader();
  loader.newGame = true;
  loader.LoadScene(scene);
}

void TLK2_Manager::LoadScene(const std::string& scene) { newGame(scene); }

bool TLK2_Manager::mapLoadAllowed() const {
  if (!slotSelected()) {
    message("Loading not allowed: You have to select a file before load a map from");
    return false;
  }
  message("Loading allowed: No more information");
  return true;
}

void TLK2_Manager::LoadGame() {
  if (!mapLoadAllowed()) return;
  Tallykeep2::BroadcastAll("OnLoadingBegin");
  TLK2_Loader& loader = prepareLoader();
  // Has to be set before loadSceneOfMap, which would otherwise look for a map with an empty name.
  loader.loadGame = true;
  loadSceneOfMap("LoadGame", loader);
}

void TLK2_Manager::LoadAsMap(const std::string& mapName) {
  if (!mapLoadAllowed()) return;
  // Tested before the broadcast and the loader, so an unknown map announces no load and leaves no
  // object behind. The slot is read once here and again in loadSceneOfMap.
  if (!checkIfMapExists(mapName)) {
    error("[TLK2] Can't find the map: " + mapName + " in the file: " + CurrentGame);
    return;
  }
  Tallykeep2::BroadcastAll("OnLoadingBegin");
  TLK2_Loader& loader = prepareLoader();
  loader.mapToLoad = mapName;
  loadSceneOfMap("LoadAsMap", loader);
}

void TLK2_Manager::CompleteLoad(const std::string& saveName) {
  TLK2_Loader& loader = createLoader();
  loader.SaveFilePath = saveName;
  // Placed before the file is opened, so that a failed read also removes the loader just created.
  DestroyedUnlessKept unread(world(), loader.gameObject());
  const StoredDocument snapshot = StoredDocument::open("CompleteLoad", SaveFilePath, Tallykeep2::cipher(),
                                                       WorkFile::draw(WorkFile::kReaderLimit));
  for (const pugi::xpath_node& scene : snapshot.root().select_nodes(".//Scene"))
    loader.LoadScene(scene.node().text().get());
  unread.keep();
  message("Loading the scene");
}

// Restores into the running scene, so it needs no loader and no scene change.
void TLK2_Manager::OverrideLoad() {
  const StoredDocument snapshot = StoredDocument::open("OverrideLoad", SaveFilePath, Tallykeep2::cipher(),
                                                       WorkFile::draw(WorkFile::kReaderLimit));
  SceneRestorer restorer(world(), showErrors);
  snapshot.guarded([&] {
    for (const pugi::xpath_node& entry : snapshot.root().select_nodes(".//GO")) {
      // Each GO element gets its own record set, so the cursor's first record is that element's
      // object.
      SavedRecords record;
      record.add(entry.node());
      restorer.restoreObject(record.cursor().next(), nullptr);
    }
  });
  snapshot.discardWorkFile();
  message("Loaded in the actual scene");
}

// --- information requests ----------------------------------------------------------

void TLK2_Manager::AskForInformation(bool directSave, const std::string& saveName, int method) {
  // Old answers have to go first, or they would be counted with the new ones. lst_map_CustomValues
  // is not cleared here. The max below keeps a negative count from becoming a huge size in the
  // cast.
  lst_GameObjects.clear();
  // Every listened object answers with one record.
  lst_GameObjects.reserve(static_cast<std::size_t>(std::max(ListenedGameobjects, 0)));
  lst_Transform.clear();
  lst_CustomValues.clear();
  // A direct request that does not reach the direct save must not leave the game frozen.
  std::optional<FrozenTime> frozen;
  if (directSave) frozen.emplace(world().time());
  Tallykeep2::BroadcastAll("TLK2_AskForInformations");
  // Counted straight after the broadcast, so a component has to add its record during the call; a
  // later answer is missed.
  const auto answered = static_cast<std::int32_t>(lst_GameObjects.size());
  // With 3 listened objects and 2 answers the request ends here: nothing is saved, and leaving the
  // method ends the freeze. With 3 answers it goes on, and directSave takes precedence over
  // method.
  if (answered != ListenedGameobjects) return;
  currentMessage("All savable GameObjects are refered (" + std::to_string(answered) + " / " +
                 std::to_string(ListenedGameobjects) + ")");
  if (directSave) {
    saveRegisteredDatas(saveName);
  } else if (method == 1) {
    SaveGlobal();
  }
}

void TLK2_Manager::CompleteSave(const std::string& saveName) {
  // The snapshot is written inside this call, and only if the count of answers matches.
  AskForInformation(true, saveName, 0);
  Tallykeep2::BroadcastAll("OnBeginSaving");
}

void TLK2_Manager::saveRegisteredDatas(const std::string& saveName) {
  // Frozen here as well, since this public method can be called without going through
  // AskForInformation.
  const FrozenTime frozen(world().time());
  if (!acceptsFileName(saveName)) return;
  StoredDocument snapshot =
      StoredDocument::create("saveRegisteredDatas", folder().slotPath(saveName), Tallykeep2::cipher(),
                             WorkFile::draw(WorkFile::kWriterLimit));
  SlotDocument::makeSnapshot(snapshot.root(), ListenedGameobjects, world().activeSceneName(),
                             {lst_CustomValues, lst_GameObjects, lst_Transform});
  snapshot.write(announceSaved);
  currentMessage("Saved and Encrypted to " + SaveFilePath);
  Tallykeep2::BroadcastAll("OnSaved");
  CurrentGame = folder().withoutSavesPath(SaveFilePath);
}

void TLK2_Manager::message(std::string_view text) const {
  if (showMessage) host::Log::info(text);
}

void TLK2_Manager::error(std::string_view text) const {
  if (showErrors) host::Log::error(text);
}

void TLK2_Manager::debug(std::string_view text) const {
  if (showDebug) host::Log::info(text);
}

}  // namespace tlk2
