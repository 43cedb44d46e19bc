#pragma once

#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/core/Routine.hpp"
#include "narration/NarrationTrigger.hpp"

namespace Voxtale {

// Fires once the watched object has been close enough for long enough,
// sampling the distance every 0.33 s of game time.
class ProximityNarrationTrigger : public NarrationTrigger {
 public:
  bool is2D = false;
  host::Ref<host::GameObject> triggeredBy;
  float proximity = 0.f;
  float timeInProximityToTrigger = 0.f;  // 0 or less counts as 0.01
  bool timeMustBeConsecutive = false;    // a far sample starts the count again
  float delayTimer = 0.f;                // time counted as close so far

  // Starts a new distance watch.
  void Reset() override;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  host::Routine DistanceWatch();
};

}  // namespace Voxtale
