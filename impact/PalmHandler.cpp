/*
 * Counts hits on the hand and cuts it off at the fatal one. DestroyPalm does the cutting alone,
 * without touching health or telling the hub, because ElbowHandler also calls it for a hit that it
 * reports itself.
 */
#include "impact/PalmHandler.hpp"

#include "host/core/World.hpp"
#include "host/physics/Collider.hpp"
#include "host/physics/FixedJoint.hpp"
#include "host/physics/Rigidbody.hpp"
#include "impact/detail/Visibility.hpp"

namespace impact {

void PalmHandler::ImpactHandler(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal, bool) {
  switch (HealthProcessing()) {
    case HealthStates::damaged:
      detail::reportState(name(), "damaged", health);
      // A hit that only damages the hand already counts as fatal for the effects, though nothing
      // is cut yet.
      BaseHandler::ImpactHandler(pos, hitDirection, hitNormal, true);
      break;
    case HealthStates::fatal:
      detail::reportState(name(), "destroyed", health);
      DestroyPalm(pos, hitDirection, hitNormal, true);
      BaseHandler::ImpactHandler(pos, hitDirection, hitNormal, true);
      break;
    case HealthStates::none:
      BaseHandler::ImpactHandler(pos, hitDirection, hitNormal, false);
      break;
  }
}

void PalmHandler::DestroyPalm(core::Vec3, core::Vec3, core::Vec3, bool) {
  for (const auto& skin : palmSkins) detail::setShown(skin, false);
  detail::setShown(damagedForearm, false);
  if (palmPhys) {
    palmPhys->transform().setPosition(transform().position());
    palmPhys->transform().setRotation(transform().rotation());
    detail::setShown(palmPhys, true);
  }
  // The joints are queued ahead of the rigid body they are attached to.
  for (auto* joint : gameObject().getComponents<host::FixedJoint>()) world().destroy(*joint);
  for (auto* collider : gameObject().getComponents<host::Collider>()) world().destroy(*collider);
  for (auto* body : gameObject().getComponents<host::Rigidbody>()) world().destroy(*body);
}

}  // namespace impact
