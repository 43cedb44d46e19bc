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

bool TLK2::getBoolGlobal(std::string_view name) { return manager().getBoolGlobal(name); }

void TLK2::setBoolGlobal(std::string_view name, bool value) { manager().setBoolGlobal(name, value); }

std::string TLK2::getStringGlobal(std::string_view name) { return manager().getStringGlobal(name); }

void TLK2::setStringGlobal(std::string_view name, const std::string& value) {
  manager().setStringGlobal(name, value);
}

std::int32_t TLK2::getIntGlobal(std::string_view name) { return manager().getIntGlobal(name); }

void TLK2::setIntGlobal(std::string_view name, std::int32_t value) { manager().setIntGlobal(name, value); }

float TLK2::getFloatGlobal(std::string_view name) { return manager().getFloatGlobal(name); }

void TLK2::setFloatGlobal(std::string_view name, float value) { manager().setFloatGlobal(name, value); }

core::Rgba32 TLK2::getColor32Global(std::string_view name) { return manager().getColor32Global(name); }

void TLK2::setColor32Global(std::string_view name, const core::Rgba32& value) {
  manager().setColor32Global(name, value);
}

core::Vec2 TLK2::getVector2Global(std::string_view name) { return manager().getVector2Global(name); }

void TLK2::setVector2Global(std::string_view name, const core::Vec2& value) {
  manager().setVector2Global(name, value);
}

core::Quat TLK2::getQuaternionGlobal(std::string_view name) { return manager().getQuaternionGlobal(name); }

void TLK2::setQuaternionGlobal(std::string_view name, const core::Quat& value) {
  manager().setQuaternionGlobal(name, value);
}

core::Vec3 TLK2::getVector3Global(std::string_view name) { return manager().getVector3Global(name); }

void TLK2::setVector3Global(std::string_view name, const core::Vec3& value) {
  manager().setVector3Global(name, value);
}

std::string TLK2::getTypeGlobal(std::string_view name) { return manager().getTypeGlobal(name); }

bool TLK2::getValueExistsGlobal(std::string_view name) { return manager().getValueExistsGlobal(name); }

bool TLK2::getBool(std::string_view name) { return manager().getBool(name); }

void TLK2::setBool(std::string_view name, bool value) { manager().setBool(name, value); }

std::string TLK2::getString(std::string_view name) { return manager().getString(name); }

void TLK2::setString(std::string_view name, const std::string& value) { manager().setString(name, value); }

std::int32_t TLK2::getInt(std::string_view name) { return manager().getInt(name); }

void TLK2::setInt(std::string_view name, std::int32_t value) { manager().setInt(name, value); }

float TLK2::getFloat(std::string_view name) { return manager().getFloat(name); }

void TLK2::setFloat(std::string_view name, float value) { manager().setFloat(name, value); }

core::Rgba32 TLK2::getColor32(std::string_view name) { return manager().getColor32(name); }

void TLK2::setColor32(std::string_view name, const core::Rgba32& value) { manager().setColor32(name, value); }

core::Vec2 TLK2::getVector2(std::string_view name) { return manager().getVector2(name); }

void TLK2::setVector2(std::string_view name, const core::Vec2& value) { manager().setVector2(name, value); }

core::Quat TLK2::getQuaternion(std::string_view name) { return manager().getQuaternion(name); }

void TLK2::setQuaternion(std::string_view name, const core::Quat& value) {
  manager().setQuaternion(name, value);
}

core::Vec3 TLK2::getVector3(std::string_view name) { return manager().getVector3(name); }

void TLK2::setVector3(std::string_view name, const core::Vec3& value) { manager().setVector3(name, value); }

std::string TLK2::getType(std::string_view name) { return manager().getType(name); }

bool TLK2::getValueExists(std::string_view name) { return manager().getValueExists(name); }

}  // namespace tlk2
