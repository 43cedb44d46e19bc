/*
 * Applies the menu's sound volume to a game scene's audio sources at the start and serves the menu
 * and save buttons by name through the operation table.
 */
#include "save/game/TLK2_CG_Game_Manager.hpp"

#include "host/core/World.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/game/TLK2_CG_Scenes.hpp"

namespace tlk2 {

const host::Operations& TLK2_CG_Game_Manager::operations() const {
  static const host::OperationTable<TLK2_CG_Game_Manager> table{{
      {"goToMenu", &TLK2_CG_Game_Manager::goToMenu},
      {"save", &TLK2_CG_Game_Manager::save},
  }};
  return table;
}

void TLK2_CG_Game_Manager::start() {
  // Emptied first so that a repeated start does not list a source twice.
  sources.clear();
  for (host::AudioSource* source : world().findObjectsOfType<host::AudioSource>())
    sources.emplace_back(source);
  const TLK2_ValueTransitor* carrier = TLK2::ValueTransitor();
  // Without a carrier the volume is 0, so the scene is silent.
  const float volume = carrier != nullptr ? carrier->getFloat(TLK2_CG_Scenes::kCarriedSound) : 0.f;
  for (const host::Ref<host::AudioSource>& source : sources) {
    if (source) source->setVolume(volume);
  }
}

void TLK2_CG_Game_Manager::goToMenu() { world().loadScene(TLK2_CG_Scenes::kMenuScene); }

void TLK2_CG_Game_Manager::save() {
  // Any scene other than the world scene is saved as the rock world map.
  const bool inWorld = world().activeSceneName() == TLK2_CG_Scenes::kWorldScene;
  TLK2::SaveGame(inWorld ? TLK2_CG_Scenes::kWorldMap : TLK2_CG_Scenes::kRockWorldMap);
}

}  // namespace tlk2
