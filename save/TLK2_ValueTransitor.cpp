/*
 * Registers the value carrier, keeps its object across loads and tells its first scene from later
 * ones.
 */
#include "save/TLK2_ValueTransitor.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "save/Tallykeep2.hpp"

namespace tlk2 {

void TLK2_ValueTransitor::awake() {
  world().keepAcrossLoads(gameObject().root());
  Tallykeep2::setValueTransitor(this);
  firstLoad = true;
  createdInFrame_ = world().time().frameCount();
}

void TLK2_ValueTransitor::onLevelWasLoaded(int /*buildIndex*/) {
  // Created in frame 120, a report in frame 120 changes nothing.
  if (world().time().frameCount() != createdInFrame_) firstLoad = false;
}

}  // namespace tlk2
