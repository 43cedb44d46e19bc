#include "save/TLK2_Manager.hpp"

#include <filesystem>
#include <system_error>

#include "host/GameObject.hpp"
#include "host/Log.hpp"
#include "host/Sprite.hpp"
#include "host/World.hpp"
#include "save/FileText.hpp"
#include "save/SlotDocument.hpp"
#include "save/Tallykeep2.hpp"

namespace tlk2 {

namespace {

constexpr const char* kValueTransitorName = "TLK2_ValueTransitor";

bool fileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

}  // namespace

void TLK2_Manager::awake() {
  Storage = TLK2_store::load();
  ensureValueTransitor();
  showMessage = Storage.showMessage;
  showDebug = Storage.showDebug;
  showErrors = Storage.showErrors;
  Tallykeep2::setManager(this);
}

void TLK2_Manager::ensureValueTransitor() {
  if (world().find(kValueTransitorName) != nullptr) return;
  if (host::GameObject* carrier = world().instantiate(kValueTransitorName))
    carrier->setName(kValueTransitorName);
}

void TLK2_Manager::start() {
  if (UseTestFile) {
    startWithTestFile();
    return;
  }
  const std::string persistent = world().paths().persistentDataPathText();
  if (Storage.DirectoryName != "N/A") {
    std::error_code failed;
    std::filesystem::create_directories(persistent + "/" + Storage.DirectoryName, failed);
    if (failed) error("Cannot create the save folder " + getSavesPath() + ": " + failed.message());
  }
  SaveFilePath = persistent + Storage.path;
}

void TLK2_Manager::startWithTestFile() {
  SaveFilePath = PersistentPath + "/" + PersistentName;
  Tallykeep2::setTstFilePath(SaveFilePath);
  const TLK2_Manager& current = Tallykeep2::Manager() != nullptr ? *Tallykeep2::Manager() : *this;
  std::error_code ignored;
  if (!std::filesystem::is_directory(PersistentPath, ignored)) {
    if (current.showErrors) host::Log::info("Directory " + PersistentPath + " don't exists");
    return;
  }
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

WorkFile TLK2_Manager::newWorkFile(int numberLimit) const {
  return WorkFile(world().paths().temporaryCachePathText(),
                  world().random().range(WorkFile::kLowestNumber, numberLimit));
}

StoredDocument TLK2_Manager::openSelectedSlot(std::string operation, int numberLimit) const {
  return StoredDocument::open(std::move(operation), SelectedFilePath, Tallykeep2::cipher(),
                              newWorkFile(numberLimit));
}

void TLK2_Manager::announceSaved(const std::string& workPath) {
  const TLK2_Manager* current = Tallykeep2::Manager();
  if (current != nullptr && current->showMessage) host::Log::info(workPath + " Saved!");
}

bool TLK2_Manager::acceptsSlotName(const std::string& fileName) const {
  if (fileName == kNoSlot) {
    if (showErrors) host::Log::error("This file name (" + fileName + ") is forbidden.");
    return false;
  }
  if (!SaveFolder::isUsableSlotName(fileName)) {
    if (showErrors)
      host::Log::error("This file name (" + fileName +
                       ") is refused: a slot name must not be empty or hold \"/\", \"\\\", \"..\" or a NUL.");
    return false;
  }
  return true;
}

void TLK2_Manager::SelectOrCreateFile(const std::string& fileName) {
  if (!acceptsSlotName(fileName)) return;
  const std::string path = folder().slotPath(fileName);
  if (!fileExists(path)) {
    StoredDocument slot = StoredDocument::create("SelectOrCreateFile", path, Tallykeep2::cipher(),
                                                 newWorkFile(WorkFile::kWriterLimit));
    slot.guarded([&] { SlotDocument::makeEmptySlot(slot.root()); });
    slot.write(announceSaved);
    const TLK2_Manager* current = Tallykeep2::Manager();
    if (current != nullptr && current->showMessage) host::Log::info("Selected: " + SaveFilePath);
  }
  SelectedFilePath = path;
  CurrentGame = folder().withoutSavesPath(path);
}

std::vector<TLK2_Save> TLK2_Manager::getSaves() const { return folder().listSlots(); }

std::shared_ptr<host::Sprite> TLK2_Manager::LoadSprite(const std::string& path) const {
  if (path.empty() || !fileExists(path)) return nullptr;
  return host::Sprite::fromImageBytes(FileText::read(path));
}

void TLK2_Manager::DeleteFile(const std::string& fileName) {
  if (!acceptsSlotName(fileName)) return;
  std::error_code ignored;
  std::filesystem::remove(folder().slotPath(fileName), ignored);
}

bool TLK2_Manager::CheckFileExists(const std::string& fileName) const {
  return acceptsSlotName(fileName) && fileExists(folder().slotPath(fileName));
}

bool TLK2_Manager::checkIfMapExists(const std::string& mapName) {
  if (!slotSelected()) {
    message("Action not allowed: Please select a file before, this action will return false.");
    return false;
  }
  const StoredDocument slot = openSelectedSlot("checkIfMapExists", WorkFile::kReaderLimit);
  return SlotDocument::mapExists(slot.root(), mapName);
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
