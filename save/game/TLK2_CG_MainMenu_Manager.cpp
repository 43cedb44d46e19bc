/*
 * Runs the main menu: it restores the quality and sound settings, lists the slots, and starts a
 * chosen or new game. At start the settings slot is selected and read first, then the slots are
 * listed. The slot names gathered there are what newGame() checks a typed name against. Both ways
 * into a game go through selects(), and the sound volume travels to the next scene in the value
 * carrier. Save errors caught here are logged and shown in the notice text if there is one.
 */
#include "save/game/TLK2_CG_MainMenu_Manager.hpp"

#include <algorithm>
#include <optional>

#include "host/core/MissingReference.hpp"
#include "host/core/World.hpp"
#include "host/packages/TouchCursor.hpp"
#include "host/platform/FolderOpener.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Quality.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Text.hpp"
#include "save/SaveError.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/TLK2_Save.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/detail/ChildText.hpp"
#include "save/game/TLK2_CG_Scenes.hpp"

namespace tlk2 {
namespace {

// The keys the settings are stored under; with a changed key, stored settings are no longer found
// and the defaults apply.
constexpr const char* kSavedQuality = "GAME_QUALITY";
constexpr const char* kSavedSound = "GAME_SOUND";

void setChildText(const host::GameObject& row, const char* child, const std::string& text) {
  // A row without this child text is left as it is, so a template may omit the label.
  if (host::ui::Text* widget = childText(row, child)) widget->setText(text);
}

void carrySound(float sound) {
  if (TLK2_ValueTransitor* carrier = TLK2::ValueTransitor())
    carrier->setFloat(TLK2_CG_Scenes::kCarriedSound, sound);
}

}  // namespace

const host::Operations& TLK2_CG_MainMenu_Manager::operations() const {
  static const host::OperationTable<TLK2_CG_MainMenu_Manager> table{{
      {"selectSave", &TLK2_CG_MainMenu_Manager::selectSaveByMessage},
      {"openSavesFolder", &TLK2_CG_MainMenu_Manager::openSavesFolder},
      {"saveMenuValues", &TLK2_CG_MainMenu_Manager::saveMenuValues},
      {"updateValues", &TLK2_CG_MainMenu_Manager::updateValues},
      {"playGame", &TLK2_CG_MainMenu_Manager::playGame},
      {"newGame", &TLK2_CG_MainMenu_Manager::newGame},
  }};
  return table;
}

void TLK2_CG_MainMenu_Manager::start() {
  // The methods below use these references without checking them again, so start() stops here when
  // one is missing.
  if (!host::requireReferences(*this, "TLK2_CG_MainMenu_Manager",
                               {{"DD_Quality", bool(DD_Quality)},
                                {"S_Sound", bool(S_Sound)},
                                {"ContentObj", bool(ContentObj)},
                                {"IF_Name", bool(IF_Name)}}))
    return;
  host::packages::TouchCursor::setLockState(host::Cursor::LockMode::None);
  host::packages::TouchCursor::setVisible(true);
  loadMenuValues();
  listSlots();
}

void TLK2_CG_MainMenu_Manager::listSlots() {
  std::vector<TLK2_Save> slots;
  try {
    slots = TLK2::getSaves();
  } catch (const SaveError& failed) {
    tell(host::LogLevel::Error, std::string("The slots cannot be listed: ") + failed.what());
    return;
  }
  for (const TLK2_Save& slot : slots) {
    // Every slot's name is kept, even when it has no thumbnail and so gets no row; newGame() must
    // refuse those names too.
    names.push_back(slot.name);
    if (slot.hasThumbnail) listSlot(slot);
  }
}

void TLK2_CG_MainMenu_Manager::listSlot(const TLK2_Save& slot) {
  host::GameObject* row = world().instantiate(SaveItemBase);
  if (row == nullptr) return;
  row->setParent(ContentObj.get(), true);
  setChildText(*row, "Name", slot.name);
  setChildText(*row, "Path", slot.path);
  if (host::GameObject* thumbnail = row->findChild("ThumbMask/Thumbnail")) {
    if (auto* image = thumbnail->getComponent<host::ui::Image>())
      image->sprite = TLK2::LoadSpriteFromPath(slot.pathToThumbnail);
  }
  // Set after the parenting, so the row ends at scale one whatever the parenting did to it.
  row->transform().setLocalScale(core::Vec3::one());
  row->setName("SaveItem");
}

void TLK2_CG_MainMenu_Manager::loadMenuValues() {
  // Settings that cannot be read leave the values unset, so the defaults apply.
  try {
    TLK2::SelectOrCreateFile(kSettingsSlot);
    TLK2::LoadGlobal();
  } catch (const SaveError& failed) {
    tell(host::LogLevel::Error,
         std::string("The settings cannot be read, the defaults are used: ") + failed.what());
  }
  // Runs after a failure as well, so the controls and the carried volume are always set.
  setMenuValues();
}

void TLK2_CG_MainMenu_Manager::tell(host::LogLevel level, const std::string& text) {
  host::Log::write(level, text);
  // The notice is optional and is not among the references start() requires; the log gets the text
  // either way.
  if (T_Notice) T_Notice->setText(text);
}

void TLK2_CG_MainMenu_Manager::setMenuValues() {
  // Existence is asked first so that a stored 0 counts as a choice: a saved sound of 0 stays
  // silent instead of becoming the default.
  Quality = TLK2::getValueExistsGlobal(kSavedQuality) ? TLK2::getIntGlobal(kSavedQuality) : kDefaultQuality;
  Sound = TLK2::getValueExistsGlobal(kSavedSound) ? TLK2::getFloatGlobal(kSavedSound) : kDefaultSound;
  DD_Quality->setValue(Quality);
  S_Sound->setValue(Sound);
  // Set only once the slider holds the restored volume. Until then updateValues() keeps Sound
  // instead of overwriting it with the slider's earlier value.
  audioSit = true;
  carrySound(Sound);
}

void TLK2_CG_MainMenu_Manager::saveMenuValues() {
  TLK2::setFloatGlobal(kSavedSound, Sound);
  TLK2::setIntGlobal(kSavedQuality, DD_Quality->value());
  try {
    TLK2::SaveGlobal();
  } catch (const SaveError& failed) {
    tell(host::LogLevel::Error, std::string("The settings cannot be saved: ") + failed.what());
  }
  // Carried even when saving failed, so the next scene still plays at the chosen volume.
  carrySound(Sound);
}

void TLK2_CG_MainMenu_Manager::updateValues() {
  if (audioSit) Sound = S_Sound->value();
  for (const host::Ref<host::AudioSource>& source : sources) {
    if (source) source->setVolume(Sound);
  }
  Quality = DD_Quality->value();
  world().service<host::Quality>().setLevel(Quality, true);
}

void TLK2_CG_MainMenu_Manager::selectSave(host::GameObject* saveObject) { SelectedSave = saveObject; }

void TLK2_CG_MainMenu_Manager::selectSaveByMessage(const std::any& saveObject) {
  // The pointer form of any_cast gives null on a type mismatch, so a message holding anything but
  // a GameObject* leaves the selection alone.
  if (const auto* object = std::any_cast<host::GameObject*>(&saveObject)) selectSave(*object);
}

void TLK2_CG_MainMenu_Manager::openSavesFolder() {
  world().folderOpener().openFolder(TLK2::getSavesPath());
}

void TLK2_CG_MainMenu_Manager::playGame() {
  host::GameObject* chosen = SelectedSave.get();
  if (chosen == nullptr) {
    host::Log::info("please select a save to load.");
    return;
  }
  const host::ui::Text* name = childText(*chosen, "Name");
  // A row without a "Name" text gives an empty slot name, which selects() handles like any other.
  if (selects(name != nullptr ? name->text() : std::string())) TLK2::LoadGame();
}

bool TLK2_CG_MainMenu_Manager::selects(const std::string& slot) {
  // Asked first, so a refused name never reaches SelectOrCreateFile().
  if (const std::optional<std::string> refusal = TLK2_Manager::selectionRefusal(slot)) {
    tell(host::LogLevel::Info, *refusal);
    return false;
  }
  try {
    TLK2::SelectOrCreateFile(slot);
  } catch (const SaveError& failed) {
    tell(host::LogLevel::Error, failed.what());
    return false;
  }
  return true;
}

void TLK2_CG_MainMenu_Manager::newGame() {
  const std::string typed = IF_Name->text();
  // True for an empty name and for one of spaces alone. Other names pass with their spaces kept: "
  // a" stays " a".
  if (std::none_of(typed.begin(), typed.end(), [](char c) { return c != ' '; })) {
    host::Log::info("File's name can't be empty.");
    return;
  }
  // The comparison is exact, so "Farm" and "farm" count as different names.
  if (std::find(names.begin(), names.end(), typed) != names.end()) {
    host::Log::info("This file alerady exists");
    return;
  }
  if (selects(typed)) TLK2::NewGame(DefaultSceneToLoad);
}

}  // namespace tlk2
