#pragma once

#include <string>

#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/packages/TouchInput.hpp"
#include "host/ui/Text.hpp"

namespace host {
class GameObject;
}

namespace tlk2 {

// The spawning mini-game: keys spawn small and big objects at random places
// of an area under "Props", save the scene as the map "Huge_01" of the slot
// "HugeObjects" and load it back; a text shows how many objects the save
// manager listens to.
class TK_DemoScene_Minigame : public host::Component {
 public:
  using KeyCode = host::packages::KeyCode;

  static constexpr const char* kSlotName = "HugeObjects";
  static constexpr const char* kMapName = "Huge_01";
  static constexpr const char* kPropsName = "Props";
  static constexpr int kBigObjectParts = 25;

  KeyCode SpawnKey = KeyCode::A;
  KeyCode SpawnKey2 = KeyCode::A;
  KeyCode SpawnKey3 = KeyCode::A;
  KeyCode SpawnKey4 = KeyCode::A;
  host::Ref<host::ui::Text> ListenedObjectsText;
  float ws_minX = 0.f;
  float ws_maxX = 0.f;
  float ws_Y = 0.f;
  float ws_minZ = 0.f;
  float ws_maxZ = 0.f;
  std::string ws_baseObject;
  host::Ref<host::ui::Text> sw_keyText;
  std::string bs_baseObject;
  host::Ref<host::ui::Text> bs_keyText;
  host::Ref<host::ui::Text> svr_Text;
  host::Ref<host::ui::Text> ldr_Text;

  void start() override;
  void update() override;

 private:
  // An instance of `templateName` under "Props" at a random place of the area; nullptr without one.
  host::GameObject* spawn(const std::string& templateName);
  // Gives the object's renderer its own material in a random colour.
  void colourRandomly(host::GameObject& object);
};

}  // namespace tlk2
