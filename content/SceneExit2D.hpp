#pragma once

#include <string>

#include "host/core/Component.hpp"

namespace content {

// A 2D trigger volume that, once the player's body enters it, loads the scene
// `target` after `delay` seconds.
class SceneExit2D : public host::Component {
 public:
  std::string target;
  float delay = 0.f;

  void onTriggerEnter2D(host::Collider2D& other) override;
  void LoadTarget();

  const host::Operations& operations() const override;

 private:
  bool leaving_ = false;
};

}  // namespace content
