#pragma once

#include "host/core/Component.hpp"

namespace gameflow {

// A button that quits the application.
class QuitButton : public host::Component {
 public:
  void QuitGame();
};

}  // namespace gameflow
