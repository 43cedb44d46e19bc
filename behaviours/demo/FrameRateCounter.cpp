/*
 * Keeps the shared counter's latest answer in shown, so reading it adds no sample.
 */
#include "behaviours/demo/FrameRateCounter.hpp"

#include "behaviours/StFPS.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"

namespace behaviours::demo {

void FrameRateCounter::update() { shown = StFPS::Counter(frameUpdate, world().time().deltaTime()); }

}  // namespace behaviours::demo
