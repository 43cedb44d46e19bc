#pragma once

#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "impact/BaseHandler.hpp"

namespace impact {

// A body part with an intact and a wounded skin: the hit that damages it
// swaps the intact skin for the wounded one, the hit that destroys it hides
// both. The shared behaviour of BodyHandler and LimbHandler.
class SkinSwapHandler : public BaseHandler {
 public:
  host::Ref<host::GameObject> healthySkin;
  host::Ref<host::GameObject> damagedSkin;

  void ImpactHandler(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal, bool isFatal) override;
};

}  // namespace impact
