#pragma once

#include <cstdint>

#include "host/core/Component.hpp"

namespace behaviours {

// Shows the frame rate in a white band along the bottom tenth of the screen,
// refreshed every `interval` seconds of game time as the frames counted over
// the time passed. While game time stands still the value does not change.
class FpsDisplay : public host::Component {
 public:
  float interval = 0.2f;      // seconds
  float startTime = 0.f;      // game time of the last refresh
  float dt = 0.f;             // game time since then
  std::int32_t flameCnt = 0;  // frames counted since then
  std::int32_t fps = 0;       // the value shown

  void lateUpdate() override;
  void onGUI() override;
};

}  // namespace behaviours
