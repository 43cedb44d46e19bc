#pragma once

#include "host/core/Component.hpp"

namespace behaviours {

// Keyboard flying through the touch-control input package, along the object's
// own axes: D / A right and left, Q / E up and down, W / S forward and back.
// Keys held together add up, so opposite keys cancel.
class WASD : public host::Component {
 public:
  float speed = 5.f;  // units per second

  void update() override;
};

}  // namespace behaviours
