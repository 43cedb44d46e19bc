#pragma once

#include "host/animation/Animator.hpp"
#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"

namespace gameflow {

// Starts the fade-out animation (trigger "FadeOut") on every press of
// pointer button 0.
class LevelChanger : public host::Component {
 public:
  host::Ref<host::Animator> animator;

  void update() override;
  // The level index is not used: what follows the fade belongs to the animation.
  void FadeToLevel(int levelIndex);
};

}  // namespace gameflow
