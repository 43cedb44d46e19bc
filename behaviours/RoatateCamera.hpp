#pragma once

#include "host/core/Component.hpp"

namespace behaviours {

// Mouse look: every frame the pointer's movement on the host axes "Mouse X"
// and "Mouse Y" turns the object about the world up axis and pitches it, with
// no limit on the pitch.
class RoatateCamera : public host::Component {
 public:
  float senstivity = 5.f;  // degrees per unit of axis

  void update() override;
};

}  // namespace behaviours
