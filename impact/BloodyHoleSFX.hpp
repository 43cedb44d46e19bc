#pragma once

#include <vector>

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/render/SkinnedMeshRenderer.hpp"

namespace impact {

class BloodySpurtSFX;
class BloodySoundSFX;

// The blood-effect hub on a character's root object. Every hit on one of the
// character's body parts comes here: it marks blood holes on the part's
// active skinned meshes, then has the spurt and the sound components of its
// own object play their effects.
class BloodyHoleSFX : public host::Component {
 public:
  // An auxiliary object with a rigid body that stays put (kinematic) when the
  // character becomes a rag doll.
  host::Ref<host::GameObject> fakeObject;

  // Found on this object before the first frame; either may be missing.
  host::Ref<BloodySpurtSFX> spurt;
  host::Ref<BloodySoundSFX> sound;

  void start() override;

  // Marks a hole on each mesh of `bodies`, in order, whose object is active
  // (recorded in its BloodHoles), then triggers the spurt, then the sound.
  void ImpactHandler(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal,
                     const std::vector<host::Ref<host::SkinnedMeshRenderer>>& bodies, bool isFatal);

  // Disables the first animation controller on this object or its children,
  // lets every rigid body there fall (not kinematic, gravity on), and keeps
  // the fake object's rigid body kinematic.
  void Fatality();

 private:
  static void markHole(host::SkinnedMeshRenderer& mesh, const core::Vec3& pos, const core::Vec3& hitDirection,
                       const core::Vec3& hitNormal);
};

}  // namespace impact
