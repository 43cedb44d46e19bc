#pragma once

#include <cstdint>
#include <vector>

namespace behaviours {

// The game's one frame-rate averaging counter, fed a frame at a time by the
// frame-rate counter display. Static, and reset with every new world.
class StFPS {
 public:
  static std::vector<float> fpsBuffer;  // per-frame rates since the last average
  static float fpsB;                    // accumulator of the average
  static std::int32_t fps;              // the last average, rounded

  // Adds this frame's rate (1 / the host's frame time) and answers the current
  // average: once the buffer holds more than `frameUpdate` samples, their mean
  // becomes the new average and the buffer starts over from this frame's
  // rate. A frame in which game time stood still has no rate and adds none.
  // `deltaTime` is not read.
  static std::int32_t Counter(std::int32_t frameUpdate, float deltaTime);
};

}  // namespace behaviours
