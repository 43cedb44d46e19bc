/*
 * Holds no state of its own. Calls that need the manager fetch it through one private accessor,
 * which turns a missing manager into an exception, so the forwarding lines need no null checks.
 * EncryptionKey and ValueTransitor go straight to Tallykeep2 and do not ask for a manager.
 */
#include "save/TLK2.hpp"

#include "save/SaveError.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/Tallykeep2.hpp"

namespace tlk2 {

TLK2_Manager& TLK2::manager() {
  TLK2_Manager* current = Tallykeep2::Manager();
  if (current == nullptr) throw SetupError("no save manager is registered in this scene");
  return *current;
}

// Returns the manager's own list, not a copy: changes through the reference reach the manager, and
// the reference must not be kept beyond that manager's life.
std::vector<TLK2_CustomValue>& TLK2::slotValues() { return manager().lst_CustomValues; }

std::vector<TLK2_CustomValue>& TLK2::mapValues() { return manager().lst_map_CustomValues; }

// No selection is marked by the special name kNoSlot, which currentFileName hands out unchanged,
// so test here before using that name.
bool TLK2::fileSelected() { return manager().CurrentGame != TLK2_Manager::kNoSlot; }

std::string TLK2::currentFileName() { return manager().CurrentGame; }

const std::string& TLK2::EncryptionKey() { return Tallykeep2::EncryptionKey(); }

TLK2_ValueTransitor* TLK2::ValueTransitor() { return Tallykeep2::ValueTransitor(); }

void TLK2::SaveGame(const std::string& mapName) { manager().SaveGame(mapName); }

void TLK2::NewGame(const std::string& scene) { manager().newGame(scene); }

void TLK2::LoadScene(const std::string& scene) { manager().LoadScene(scene); }

void TLK2::LoadGame() { manager().LoadGame(); }

void TLK2::LoadGlobal() { manager().LoadGlobal(); }

void TLK2::SaveGlobal() { manager().SaveGlobal(); }

void TLK2::SaveAsMap(const std::string& mapName) { manager().SaveAsMap(mapName); }

void TLK2::LoadFromMap(const std::string& mapName) { manager().LoadAsMap(mapName); }

// The three arguments are fixed here; a caller that needs others has to go to the manager itself.
void TLK2::AskForInformation() { manager().AskForInformation(false, "", 0); }

std::vector<TLK2_Save> TLK2::getSaves() { return manager().getSaves(); }

std::shared_ptr<host::Sprite> TLK2::LoadSpriteFromPath(const std::string& path) {
  return manager().LoadSprite(path);
}

bool TLK2::CheckIfMapExists(const std::string& mapName) { return manager().checkIfMapExists(mapName); }

std::string TLK2::getSavesPath() { return manager().getSavesPath(); }

void TLK2::SelectOrCreateFile(const std::string& fileName) { manager().SelectOrCreateFile(fileName); }

bool TLK2::CheckFileExists(const std::string& fileName) { return manager().CheckFileExists(fileName); }

void TLK2::DeleteFile(const std::string& fileName) { manager().DeleteFile(fileName); }

}  // namespace tlk2
