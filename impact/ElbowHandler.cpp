/*
 * Counts each hit, changes the arm to match and then passes the hit to the hub through
 * BaseHandler. On the fatal hit releaseForearm puts the physics forearm in place of the skinned
 * one, and takeHandAlong adds the hand if it is still attached. Whether it is attached is read
 * from palmPhys: inactive means the hand is still on the arm.
 */
#include "impact/ElbowHandler.hpp"

#include "core/Quat.hpp"
#include "host/core/World.hpp"
#include "host/physics/FixedJoint.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/platform/Log.hpp"
#include "host/platform/RandomDirection.hpp"
#include "impact/PalmHandler.hpp"
#include "impact/detail/Visibility.hpp"

namespace impact {
namespace {

constexpr float palmOffset = 0.25f;
constexpr float releaseSpin = 10.f;

}  // namespace

void ElbowHandler::ImpactHandler(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal, bool) {
  switch (HealthProcessing()) {
    case HealthStates::fatal:
      detail::reportState(name(), "destroyed", health);
      releaseForearm(pos, hitDirection, hitNormal);
      for (const auto& skin : skinsToHide) detail::setShown(skin, false);
      // The wounded skin has been visible since the damaged stage, so it must go as well.
      detail::setShown(damagedArm, false);
      BaseHandler::ImpactHandler(pos, hitDirection, hitNormal, true);
      break;
    case HealthStates::damaged:
      detail::reportState(name(), "damaged", health);
      detail::setShown(damagedArm, true);
      if (!skinsToHide.empty()) detail::setShown(skinsToHide.front(), false);
      // True here means that the part changed state, not that it is gone; it selects the heavier
      // sound and the spurt.
      BaseHandler::ImpactHandler(pos, hitDirection, hitNormal, true);
      break;
    case HealthStates::none:
      BaseHandler::ImpactHandler(pos, hitDirection, hitNormal, false);
      break;
  }
}

void ElbowHandler::releaseForearm(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal) {
  if (!elbowPhys) return;
  detail::setShown(elbowPhys, true);
  if (elbowLimb) {
    elbowPhys->transform().setPosition(elbowLimb->transform().position());
    elbowPhys->transform().setRotation(elbowLimb->transform().rotation());
  }
  // Must be read before takeHandAlong, because DestroyPalm activates palmPhys and the log line
  // below still needs the answer.
  const bool handOnArm = palmPhys && !palmPhys->activeSelf();
  if (handOnArm) takeHandAlong(pos, hitDirection, hitNormal);
  if (auto* body = elbowPhys->getComponent<host::Rigidbody>()) {
    // The axis is random but the strength is the same for each release.
    body->addTorque(host::onUnitSphere(world().random()) * releaseSpin, host::Rigidbody::ForceMode::Impulse);
  }
  host::Log::info(elbowPhys->name() + " released" +
                  (handOnArm ? " with " + palmPhys->name() + " joined to it" : std::string()));
}

void ElbowHandler::takeHandAlong(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal) {
  if (palmHandler) palmHandler->DestroyPalm(pos, hitDirection, hitNormal, false);
  const host::Transform& forearm = elbowPhys->transform();
  host::Transform& hand = palmPhys->transform();
  // A palmShiftDirection of 1 puts the hand 0.25 units against the forearm's right axis, and -1
  // puts it as far on the other side.
  hand.setPosition(forearm.position() - forearm.right() * (palmShiftDirection * palmOffset));
  hand.setRotation(core::Quat::lookRotation(-forearm.forward(), -forearm.up()));
  elbowPhys->addComponent<host::FixedJoint>().setConnectedBody(palmPhys->getComponent<host::Rigidbody>());
}

}  // namespace impact
