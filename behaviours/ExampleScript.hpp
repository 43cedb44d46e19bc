#pragma once

#include "host/core/Component.hpp"

namespace behaviours {

// Before its first frame, sets the screen to 800 x 600, windowed, at the
// display's default refresh rate, through the touch-control package.
class ExampleScript : public host::Component {
 public:
  void start() override;
};

}  // namespace behaviours
