#pragma once

#include "host/core/Component.hpp"

namespace behaviours {

// Remembers the particle scale it started with; it scales nothing.
class FPSParticleSystemScaler : public host::Component {
 public:
  float particlesScale = 1.f;
  float oldScale = 0.f;

  void start() override;
};

}  // namespace behaviours
