/*
 * Runs each hit through HealthProcessing() and lets its result alone pick the skin to show, then
 * passes the hit on to BaseHandler.
 */
#include "impact/SkinSwapHandler.hpp"

#include "impact/detail/Visibility.hpp"

namespace impact {

void SkinSwapHandler::ImpactHandler(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal, bool) {
  switch (HealthProcessing()) {
    case HealthStates::damaged:
      detail::reportState(name(), "damaged", health);
      detail::setShown(damagedSkin, true);
      detail::setShown(healthySkin, false);
      BaseHandler::ImpactHandler(pos, hitDirection, hitNormal, true);
      break;
    case HealthStates::fatal:
      detail::reportState(name(), "destroyed", health);
      detail::setShown(damagedSkin, false);
      detail::setShown(healthySkin, false);
      BaseHandler::ImpactHandler(pos, hitDirection, hitNormal, true);
      break;
    // A hit that changes no state leaves both skins as they are and logs no state here, but still
    // reaches the base handler, with false.
    case HealthStates::none:
      BaseHandler::ImpactHandler(pos, hitDirection, hitNormal, false);
      break;
  }
}

}  // namespace impact
