#pragma once

#include "host/core/Component.hpp"

namespace host::packages {

// The first-person player package's player: the component on the player's
// object that carries its state for the rest of the game to read.
class FirstPersonController : public Component {
 public:
  static constexpr float fullHitPoints = 100.f;

  // The player's health; full at 100, dead at 0.
  float hitPoints = fullHitPoints;
};

}  // namespace host::packages
