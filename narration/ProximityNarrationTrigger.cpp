/*
 * Samples the distance to the watched object in a routine and fires the trigger once enough close
 * samples have added up. The watch ends on firing; enabling or Reset() starts a new one with the
 * count at zero. It also ends if the watched object is gone.
 */
#include "narration/ProximityNarrationTrigger.hpp"

#include "host/core/MissingReference.hpp"
#include "narration/WatchDistance.hpp"

namespace Voxtale {

namespace {
constexpr float sampleInterval = 0.33f;
constexpr float shortestStay = 0.01f;
}  // namespace

void ProximityNarrationTrigger::Reset() { startRoutine(DistanceWatch()); }

host::Routine ProximityNarrationTrigger::DistanceWatch() {
  const float needed = timeInProximityToTrigger > 0.f ? timeInProximityToTrigger : shortestStay;
  delayTimer = 0.f;
  for (;;) {
    if (delayTimer >= needed) {
      Trigger();
      co_return;
    }
    if (!triggeredBy) co_return;
    if (watchDistance(transform(), *triggeredBy, is2D) <= proximity) {
      // Each close sample counts as a whole interval: a needed time of 1 s is reached by the
      // fourth, at 1.32, and the trigger fires after the wait that follows.
      delayTimer += sampleInterval;
    } else if (timeMustBeConsecutive) {
      delayTimer = 0.f;
    }
    co_await host::seconds(sampleInterval);
  }
}

void ProximityNarrationTrigger::awake() {
  if (triggeredBy) return;
  host::disableForMissing(
      *this, "ProximityNarrationTrigger Warning: " + gameObject().name() +
                 " has no TriggeredBy object and will never fire unless one is assigned. Disabling script.");
}

void ProximityNarrationTrigger::onEnable() { startRoutine(DistanceWatch()); }

void ProximityNarrationTrigger::onDisable() {
  // This also drops a Trigger() run that is still waiting out its delay.
  stopAllRoutines();
  Disabled();
}

}  // namespace Voxtale
