/*
 * Grows a wheat object by scaling it up frame by frame and carries its state through two map
 * values. Starting reads them to replant the wheat at its saved size, while
 * TLK2_AskForInformations() writes them from the live object. The wheat's own scale is the source
 * of truth, and growthPercent is copied from it.
 */
#include "save/game/TLK2_CG_Game_CultureSquare.hpp"

#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "save/TLK2.hpp"

namespace tlk2 {

const host::Operations& TLK2_CG_Game_CultureSquare::operations() const {
  static const host::OperationTable<TLK2_CG_Game_CultureSquare> table{{
      {"instanceWheat", &TLK2_CG_Game_CultureSquare::instanceWheat},
      {"TLK2_AskForInformations", &TLK2_CG_Game_CultureSquare::TLK2_AskForInformations},
  }};
  return table;
}

void TLK2_CG_Game_CultureSquare::start() {
  if (!TLK2::getBool(plantedValueName())) return;
  instanceWheat();
  if (host::GameObject* wheat = Wheat.get()) {
    // Read after planting, because instanceWheat() sets the starting scale of 0.1, which the saved
    // size must replace.
    const float size = TLK2::getFloat(percentValueName());
    wheat->transform().setLocalScale({size, size, size});
    growthPercent = size;
  }
}

void TLK2_CG_Game_CultureSquare::instanceWheat() {
  if (Wheat) {
    host::Log::info("This culture square is already full");
    return;
  }
  host::GameObject* wheat = world().instantiate(kWheatTemplate);
  if (wheat == nullptr) return;
  wheat->transform().setLocalScale({kPlantedScale, kPlantedScale, kPlantedScale});
  wheat->setName(kWheatTemplate);
  wheat->setParent(&gameObject(), true);
  wheat->setActive(true);
  wheat->transform().setLocalPosition(core::Vec3::zero());
  Wheat = wheat;
  // Kept equal to the new wheat's size at once, so a square harvested before
  // cannot look fully grown until its next frame.
  growthPercent = kPlantedScale;
}

void TLK2_CG_Game_CultureSquare::update() {
  host::GameObject* wheat = Wheat.get();
  if (wheat == nullptr) return;
  host::Transform& placement = wheat->transform();
  growthPercent = placement.localScale().x;
  // Checked before growing, so the last step may pass the limit: 0.49 plus 0.03 gives 0.52, and
  // growth stops in the next frame.
  if (growthPercent >= kGrownScale) return;
  const float growth = growthAmount * growthSpeed * world().time().deltaTime();
  placement.setLocalScale(placement.localScale() + core::Vec3{growth, growth, growth});
}

void TLK2_CG_Game_CultureSquare::TLK2_AskForInformations() {
  if (const host::GameObject* wheat = Wheat.get()) {
    TLK2::setBool(plantedValueName(), true);
    TLK2::setFloat(percentValueName(), wheat->transform().localScale().x);
    return;
  }
  // The old size value can stay, since start() reads it only when the planted value is true.
  TLK2::setBool(plantedValueName(), false);
}

}  // namespace tlk2
