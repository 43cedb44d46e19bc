#pragma once

#include "host/core/Component.hpp"

namespace gameflow {

// Play and quit buttons of the main menu.
class Menu : public host::Component {
 public:
  // Opens the scene after the active one in build order.
  void PlayGame();
  void QuitGame();
};

}  // namespace gameflow
