#pragma once

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"

namespace impact {

// Scales a bar to the player's hit points every frame: the object "FPS
// Player" and its first-person player component, 100 hit points giving the
// full width.
class HealthBar : public host::Component {
 public:
  static constexpr const char* playerName = "FPS Player";

  // The bar whose horizontal scale shows health.
  host::Ref<host::GameObject> hBar;
  // The hit points read in the last frame, and hScale / 100.
  float hScale = 0.f;
  float bScale = 0.f;

  void start() override;
  void update() override;
};

}  // namespace impact
