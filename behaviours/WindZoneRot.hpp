#pragma once

#include "host/core/Component.hpp"

namespace behaviours {

// Turns the wind with the water: after every frame's work the object faces
// the water's flow (the global shader floats "_WaterLocalUvNX" and
// "_WaterLocalUvNZ"), turned a further 40 degrees to the left about y.
class WindZoneRot : public host::Component {
 public:
  host::Transform* tr = nullptr;  // own placement, set when created

  void awake() override;
  void lateUpdate() override;
};

}  // namespace behaviours
