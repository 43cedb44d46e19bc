/*
 * Moves the player between two worlds when the tagged body enters the trigger. The current world
 * and the global values are saved before the other one is opened.
 */
#include "save/game/TLK2_CG_Game_Portal.hpp"

#include <string>

#include "host/core/World.hpp"
#include "host/physics/Collider.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/game/TLK2_CG_Scenes.hpp"

namespace tlk2 {

void TLK2_CG_Game_Portal::onTriggerEnter(host::Collider& other) {
  host::GameObject& body = other.gameObject();
  if (!body.compareTag(TLK2_CG_Scenes::kPlayerTag)) return;
  // Without a carrier the flag is not set, but the passage still goes ahead.
  if (TLK2_ValueTransitor* carrier = TLK2::ValueTransitor())
    carrier->setBool(TLK2_CG_Scenes::kCarriedSwitchedWorld, true);
  // Once through: the body must not set the portal off again before the other world opens.
  body.setTag("Untagged");
  // This one test picks both the map to save and the destination, so the two cannot name the same
  // world.
  const bool fromWorld = world().activeSceneName() == TLK2_CG_Scenes::kWorldScene;
  TLK2::SaveAsMap(fromWorld ? TLK2_CG_Scenes::kWorldMap : TLK2_CG_Scenes::kRockWorldMap);
  const std::string targetMap = fromWorld ? TLK2_CG_Scenes::kRockWorldMap : TLK2_CG_Scenes::kWorldMap;
  const std::string targetScene = fromWorld ? TLK2_CG_Scenes::kRockWorldScene : TLK2_CG_Scenes::kWorldScene;
  TLK2::SaveGlobal();
  if (TLK2::CheckIfMapExists(targetMap)) {
    TLK2::LoadFromMap(targetMap);
  } else {
    TLK2::LoadScene(targetScene);
  }
}

}  // namespace tlk2
