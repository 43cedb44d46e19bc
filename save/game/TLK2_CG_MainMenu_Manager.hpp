#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/audio/AudioSource.hpp"
#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/platform/Log.hpp"
#include "host/ui/Dropdown.hpp"
#include "host/ui/InputField.hpp"
#include "host/ui/Slider.hpp"
#include "host/ui/Text.hpp"

namespace tlk2 {

struct TLK2_Save;

// The example game's main menu: lists the slots that have a thumbnail as rows,
// creates a slot and starts the game in it, loads a chosen slot, and keeps the
// quality level and sound volume as slot values of its own slot "settings".
class TLK2_CG_MainMenu_Manager : public host::Component {
 public:
  static constexpr const char* kSettingsSlot = "settings";
  static constexpr std::int32_t kDefaultQuality = 2;
  static constexpr float kDefaultSound = 0.15f;

  std::string DefaultSceneToLoad;
  std::int32_t Quality = 0;
  float Sound = 0.f;
  host::Ref<host::ui::Dropdown> DD_Quality;
  host::Ref<host::ui::Slider> S_Sound;
  std::vector<host::Ref<host::AudioSource>> sources;
  std::string SaveItemBase;
  host::Ref<host::GameObject> ContentObj;
  host::Ref<host::GameObject> SelectedSave;
  host::Ref<host::ui::InputField> IF_Name;
  bool audioSit = false;
  std::vector<std::string> names;
  // Where the player reads why a slot or the settings could not be used (optional).
  host::Ref<host::ui::Text> T_Notice;

  void start() override;
  void loadMenuValues();
  void setMenuValues();
  void saveMenuValues();
  void updateValues();
  void selectSave(host::GameObject* saveObject);
  void openSavesFolder();
  void playGame();
  void newGame();

  const host::Operations& operations() const override;

 private:
  // Every slot's name into `names`, and a row for each slot with a thumbnail.
  void listSlots();
  void listSlot(const TLK2_Save& slot);
  void selectSaveByMessage(const std::any& saveObject);
  // Selects `slot`, or tells the player why it cannot be: a game then starts
  // or loads only in the slot asked for, never in the one selected before.
  bool selects(const std::string& slot);
  // Logs `text` and shows it to the player in T_Notice.
  void tell(host::LogLevel level, const std::string& text);
};

}  // namespace tlk2
