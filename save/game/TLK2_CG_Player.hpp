#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/animation/Animation.hpp"
#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/physics/RaycastHit.hpp"
#include "host/physics/Terrain.hpp"
#include "host/ui/Text.hpp"

namespace tlk2 {

// The player's first-person view (its parent is the player's body): counts
// the resources gathered with the axe, plants and harvests wheat on culture
// squares and builds culture objects in build mode. Slot values keep the
// counters, the map value "totalCulture" the number of cultures built.
class TLK2_CG_Player : public host::Component {
 public:
  static constexpr int kCultureWood = 20;
  static constexpr int kCultureRock = 30;
  static constexpr float kAxeReach = 1.7f;
  static constexpr float kPlantingReach = 3.f;

  host::Ref<host::Animation> AxeAnimation;
  host::Ref<host::ui::Text> woodText;
  host::Ref<host::ui::Text> rockText;
  host::Ref<host::ui::Text> WheatText;
  host::Ref<host::ui::Text> TreeSeedsText;
  host::Ref<host::ui::Text> WheatSeedsText;
  std::int32_t wood = 0;
  std::int32_t rock = 0;
  std::int32_t Wheat = 0;
  std::int32_t TreeSeeds = 0;
  std::int32_t WheatSeeds = 0;
  host::Ref<host::GameObject> Preview;
  host::Ref<host::Terrain> terrain;
  float spawnDistance = 3.f;
  bool BuildMode = false;
  std::string CultureObj;
  host::Ref<host::GameObject> CultureCraft;
  host::Ref<host::GameObject> cultureHelpText;
  std::int32_t totalCulture = 0;
  host::Ref<host::GameObject> newWorldSpawnPoint;
  bool inEsc = false;

  void start() override;
  void update() override;
  void TLK2_AskForInformations();

  const host::Operations& operations() const override;

 private:
  void arriveAtSpawnPointAfterPortal();
  void showBuildTools();
  void placePreviewAndBuild();
  void buildCulture();
  void readToggleKeys();
  void showCounters() const;
  void swingAxe(const std::optional<host::RaycastHit>& hit);
  void tendCultureSquare(const std::optional<host::RaycastHit>& hit);
  void showHelp(const std::string& text) const;
};

}  // namespace tlk2
