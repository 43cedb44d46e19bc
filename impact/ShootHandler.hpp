#pragma once

#include <optional>

#include "core/Vec2.hpp"
#include "host/core/Component.hpp"

namespace impact {

// The shooting probe. A press of pointer button 0 casts a ray from the main
// camera through the pointer, up to 100 units, in the physics step; the
// object it meets is named in the log and, when it is a body part, takes the
// hit. Escape then loads the scene of build index 0.
//
// Presses are read each frame and acted on in the next physics step: a frame
// may run no physics step (a 60 Hz frame rate over 50 Hz physics skips one in
// six) or several, and a press is one shot either way. A paused frame (time
// scale 0) runs none: a press waiting for a step, or made while paused, is
// dropped, so clicking a pause panel's buttons does not shoot on resuming.
class ShootHandler : public host::Component {
 public:
  static constexpr float range = 100.f;

  void update() override;
  void fixedUpdate() override;

 private:
  void shoot(const core::Vec2& pointer);

  std::optional<core::Vec2> pendingShot_;  // the pointer position of the press
  bool pendingEscape_ = false;
};

}  // namespace impact
