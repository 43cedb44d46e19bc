#pragma once

#include <cstdint>
#include <optional>

#include "host/core/Component.hpp"

namespace impact {

// The shooting probe. In the physics step, a press of pointer button 0 casts
// a ray from the main camera through the pointer, up to 100 units; the object
// it meets is named in the log and, when it is a body part, takes the hit.
// Escape loads the scene of build index 0.
class ShootHandler : public host::Component {
 public:
  static constexpr float range = 100.f;

  void fixedUpdate() override;

 private:
  void shoot();

  // The frame of the last shot: a press is one shot however many physics
  // steps its frame runs.
  std::optional<std::uint64_t> lastShotFrame_;
};

}  // namespace impact
