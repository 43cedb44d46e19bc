#pragma once

namespace tlk2 {

// The scenes and maps of the example game, and the values it carries across scenes.
struct TLK2_CG_Scenes {
  static constexpr const char* kMenuScene = "TLK2_CompleteGame_Menu_Learn";
  static constexpr const char* kWorldScene = "TLK2_CompleteGame_GameScene_Learn";
  static constexpr const char* kRockWorldScene = "TLK2_CompleteGame_GameScene_RockWorld_Learn";
  static constexpr const char* kWorldMap = "World";
  static constexpr const char* kRockWorldMap = "RockWorld";
  // Carried: the sound volume chosen in the menu, and "the player came through the portal".
  static constexpr const char* kCarriedSound = "GAME_SOUND";
  static constexpr const char* kCarriedSwitchedWorld = "sitchedWorld";
  static constexpr const char* kPlayerTag = "Player";
};

}  // namespace tlk2
