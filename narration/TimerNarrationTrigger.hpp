#pragma once

#include "host/core/Routine.hpp"
#include "narration/NarrationTrigger.hpp"

namespace Voxtale {

// Fires `time` seconds of game time after being enabled or re-armed; the
// countdown can be restarted with ResetClock.
class TimerNarrationTrigger : public NarrationTrigger {
 public:
  float time = 0.f;
  host::RoutineHandle ienum;

  // Re-arms: fires at once for a time of 0 or less, else counts down again.
  void Reset() override;
  // Restarts the countdown from the full time.
  void ResetClock();

  void onEnable() override;
  void onDisable() override;

  const host::Operations& operations() const override;

 private:
  host::Routine CountDown(float seconds);
};

}  // namespace Voxtale
