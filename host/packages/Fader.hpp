#pragma once

#include <string>
#include <string_view>

#include "host/animation/Animator.hpp"
#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"

namespace host::packages {

// The loading package's screen fader: plays its fade animation (the trigger
// "FadeOut" of its controller) and opens a scene once `delay` seconds of real
// time have passed, so that it works in a menu opened while the game is paused.
class Fader : public Component {
 public:
  Ref<Animator> animator;
  float delay = 1.f;

  void FadeIntoLevel(std::string_view name);

 private:
  Routine openAfterDelay(std::string scene);
};

}  // namespace host::packages
