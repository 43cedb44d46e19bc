/*
 * Averages per-frame rates in static state, so all callers feed the same buffer and get the same
 * result.
 */
#include "behaviours/StFPS.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/core/CurrentWorld.hpp"
#include "host/core/StaticState.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"

namespace behaviours {

std::vector<float> StFPS::fpsBuffer;
float StFPS::fpsB = 0.f;
std::int32_t StFPS::fps = 0;

namespace {

// Defined after the three statics because objects in one source file are initialised in order of
// definition.
const host::StaticReset countersReset(StFPS::fpsBuffer, StFPS::fpsB, StFPS::fps);

// Halves to even, clamped to the range of the result.
std::int32_t roundToInt(float value) {
  // As a float this is 2^30, well inside the int32 range, so the cast below cannot overflow at
  // either end.
  constexpr float limit = static_cast<float>(std::numeric_limits<std::int32_t>::max() / 2);
  return static_cast<std::int32_t>(std::nearbyint(std::clamp(value, -limit, limit)));
}

void addSample(std::vector<float>& buffer, float frameTime) {
  if (frameTime > 0.f) buffer.push_back(1.f / frameTime);
}

}  // namespace

std::int32_t StFPS::Counter(std::int32_t frameUpdate, float /*deltaTime*/) {
  const float frameTime = host::currentWorld().time().deltaTime();
  // The size is tested before this frame's sample is added: with frameUpdate 30, the 32nd sampled
  // frame averages the 31 before it. The empty test prevents a division by zero when frameUpdate
  // is negative.
  if (!fpsBuffer.empty() && static_cast<std::int64_t>(fpsBuffer.size()) > frameUpdate) {
    for (float sample : fpsBuffer) fpsB += sample;
    fpsB /= static_cast<float>(fpsBuffer.size());
    fpsBuffer.clear();
    addSample(fpsBuffer, frameTime);
    fps = roundToInt(fpsB);
    // The next average sums into this, so it must start from zero.
    fpsB = 0.f;
  } else {
    addSample(fpsBuffer, frameTime);
  }
  return fps;
}

}  // namespace behaviours
