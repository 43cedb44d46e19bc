#pragma once

#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/physics/BoxCollider.hpp"

namespace behaviours {

// Enables another trigger volume the first time (and every time) a body
// enters this object's trigger volume; it never disables it again.
class EdgeClimbTriggerActivate : public host::Component {
 public:
  host::Ref<host::BoxCollider> triggerToActivate;

  void start() override;
  void onTriggerEnter(host::Collider& other) override;
};

}  // namespace behaviours
