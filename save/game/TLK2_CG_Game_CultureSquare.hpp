#pragma once

#include <string>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"

namespace tlk2 {

// A square of soil, named uniquely in its scene, where wheat is planted and
// grows to half size. The map values (name + "_PLANTED", name + "_PERCENT")
// keep the wheat and its size.
class TLK2_CG_Game_CultureSquare : public host::Component {
 public:
  static constexpr const char* kWheatTemplate = "Wheat";
  static constexpr float kPlantedScale = 0.1f;
  static constexpr float kGrownScale = 0.5f;

  host::Ref<host::GameObject> Wheat;
  float growthSpeed = 0.f;
  float growthAmount = 0.f;
  float growthPercent = 0.f;

  void start() override;
  void update() override;
  void instanceWheat();
  void TLK2_AskForInformations();

  const host::Operations& operations() const override;

 private:
  std::string plantedValueName() const { return gameObject().name() + "_PLANTED"; }
  std::string percentValueName() const { return gameObject().name() + "_PERCENT"; }
};

}  // namespace tlk2
