#pragma once

#include <vector>

#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "impact/BaseHandler.hpp"

namespace impact {

class PalmHandler;

// The handler of a character's elbow. Damaged, the arm shows its wounded skin;
// destroyed, the forearm comes off: its physics-driven stand-in takes the
// skinned forearm's place and spins away, taking the hand along unless the
// hand was shot off before.
class ElbowHandler : public BaseHandler {
 public:
  // The skinned forearm bone whose placement the released forearm takes.
  host::Ref<host::GameObject> elbowLimb;
  // The physics-driven forearm (with a rigid body); inactive until released.
  host::Ref<host::GameObject> elbowPhys;
  // The physics-driven hand (with a rigid body); inactive while the hand is on the arm.
  host::Ref<host::GameObject> palmPhys;
  // Hidden when the arm is cut; element 0 also when the arm becomes damaged.
  std::vector<host::Ref<host::GameObject>> skinsToHide;
  // The wounded-arm skin.
  host::Ref<host::GameObject> damagedArm;
  // Side and size factor of the hand's offset along the forearm.
  float palmShiftDirection = 1.f;
  host::Ref<PalmHandler> palmHandler;

  void ImpactHandler(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal, bool isFatal) override;

 private:
  void releaseForearm(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal);
  // Cuts the hand off the skinned arm and joins its physics stand-in to the released forearm.
  void takeHandAlong(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal);
};

}  // namespace impact
