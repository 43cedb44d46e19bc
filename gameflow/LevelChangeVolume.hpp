#pragma once

#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Image.hpp"

namespace gameflow {

// A simple level-change volume: when the player walks in, it cross-fades a
// full-screen image to opaque over 2 seconds and loads the scene with build
// index `s` after 3 seconds.
class levelChanger : public host::Component {
 public:
  host::Ref<host::ui::Image> fadeimg;
  int s = 0;

  void onTriggerEnter(host::Collider& other) override;

  void fadeIn();
  void changeLevel();

  const host::Operations& operations() const override;
};

}  // namespace gameflow
