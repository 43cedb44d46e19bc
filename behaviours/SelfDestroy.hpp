#pragma once

#include "host/core/Component.hpp"

namespace behaviours {

// Removes its object `m_time` seconds of game time after its first frame.
class SelfDestroy : public host::Component {
 public:
  float m_time = 1.f;

  void start() override;
};

}  // namespace behaviours
