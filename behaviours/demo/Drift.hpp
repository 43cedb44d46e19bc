#pragma once

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"

namespace behaviours::demo {

// Moves its object at a constant world velocity (units per second of game time).
class Drift : public host::Component {
 public:
  core::Vec3 velocity;

  void update() override;
};

}  // namespace behaviours::demo
