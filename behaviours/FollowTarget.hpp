#pragma once

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"

namespace behaviours {

// Keeps the object at its starting offset from a target, on the opposite
// side, without following the target's rotation. With no target set the main
// camera becomes the target; the object follows it only when `enable` was
// already set. A target set by the designer always enables following.
class FollowTarget : public host::Component {
 public:
  host::Ref<host::GameObject> target;
  bool enable = false;
  core::Vec3 playerOffset;  // target position minus own position, taken before the first frame

  void start() override;
  void update() override;
};

}  // namespace behaviours
