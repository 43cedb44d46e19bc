/*
 * Keeps a part's hit count and forwards hits and deaths to the hub that Init looks up. Counting
 * and forwarding are separate: ImpactHandler leaves health alone, so a derived handler calls
 * HealthProcessing itself and chooses isFatal from the answer.
 */
#include "impact/BaseHandler.hpp"

#include <string>

#include "host/core/GameObject.hpp"
#include "host/platform/Log.hpp"
#include "impact/BloodyHoleSFX.hpp"

namespace impact {

void BaseHandler::Init() { bloodyHoleSFX = gameObject().root().getComponent<BloodyHoleSFX>(); }

BaseHandler::HealthStates BaseHandler::HealthProcessing() {
  // With the defaults 5 and 1, the fourth hit answers damaged, the fifth fatal and later ones
  // none.
  health -= 1;
  if (health == damagedHealth) return HealthStates::damaged;
  if (health == 0) return HealthStates::fatal;
  // Further hits leave health here, so it cannot count down without end.
  if (health < -1) health = -1;
  return HealthStates::none;
}

void BaseHandler::ImpactHandler(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal, bool isFatal) {
  if (BloodyHoleSFX* hub = hubOrReport("the hit makes no blood"))
    hub->ImpactHandler(pos, hitDirection, hitNormal, skinsToCheckImpact, isFatal);
}

void BaseHandler::Fatality() {
  if (BloodyHoleSFX* hub = hubOrReport("no rag doll")) hub->Fatality();
}

BloodyHoleSFX* BaseHandler::hubOrReport(std::string_view consequence) const {
  BloodyHoleSFX* hub = bloodyHoleSFX.get();
  if (hub == nullptr) {
    host::Log::warning(name() + ": no BloodyHoleSFX on the root object \"" + gameObject().root().name() +
                       "\"; " + std::string(consequence));
  }
  return hub;
}

}  // namespace impact
