#pragma once

#include <vector>

#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "impact/BaseHandler.hpp"

namespace impact {

// The handler on a character's skinned hand bone. The hit that destroys the
// hand, or the elbow's when the whole forearm goes, cuts it off: the skinned
// hand disappears and its physics-driven stand-in drops from where it was.
class PalmHandler : public BaseHandler {
 public:
  // The hand's own skins, hidden when it is cut off.
  std::vector<host::Ref<host::GameObject>> palmSkins;
  // The wounded-forearm skin, hidden with them.
  host::Ref<host::GameObject> damagedForearm;
  // The physics-driven hand (with a rigid body); inactive while the hand is on the arm.
  host::Ref<host::GameObject> palmPhys;

  void ImpactHandler(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal, bool isFatal) override;

  // Hides the hand's skins and the wounded forearm, puts the physics hand at
  // the skinned hand's position and rotation and activates it, then removes
  // this object's joints, colliders and rigid body (at the end of the frame),
  // so the bone is no longer hit or held.
  void DestroyPalm(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal, bool isFatal);
};

}  // namespace impact
