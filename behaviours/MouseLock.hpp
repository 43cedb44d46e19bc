#pragma once

#include "host/core/Component.hpp"

namespace behaviours {

// Hides the system mouse cursor, every frame.
class MouseLock : public host::Component {
 public:
  void update() override;
};

}  // namespace behaviours
