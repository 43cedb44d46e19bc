#pragma once

#include "host/core/Component.hpp"

namespace Voxtale {

// A box to find: touched by the player it deactivates its object, and being
// disabled (for any reason, the end of its scene included) counts it as found
// on the registered box counter.
class OnDisableBox : public host::Component {
 public:
  void onTriggerEnter(host::Collider& other) override;
  void onDisable() override;
};

}  // namespace Voxtale
