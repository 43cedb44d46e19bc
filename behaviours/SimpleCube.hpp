#pragma once

#include "host/core/Component.hpp"

namespace behaviours {

// Moves the object over its own x-z plane by the axes "Horizontal" and
// "Vertical": those of the input-utility package's instance while one lives,
// the host's own otherwise.
class SimpleCube : public host::Component {
 public:
  float moveSpeed = 5.f;  // units per second at full axis
  float jumpLimit = 5.f;  // kept for the designer; nothing reads it

  void update() override;

 private:
  float axis(const char* name) const;
};

}  // namespace behaviours
