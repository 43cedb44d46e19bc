#pragma once

#include <cstdint>

#include "core/Event.hpp"
#include "host/core/Ref.hpp"
#include "narration/EventSubscription.hpp"
#include "narration/NarrationCountElement.hpp"
#include "narration/NarrationTrigger.hpp"

namespace Voxtale {

// Fires when its count element's new count stands in `relation` to `targetValue`.
class CountingNarrationTrigger : public NarrationTrigger {
 public:
  enum class Relation : std::int32_t {
    GreaterThan = 0,
    GreaterThanOrEqualTo = 1,
    Equal = 2,  // exact floating-point equality
    LessThan = 3,
    LessThanOrEqualTo = 4,
  };

  host::Ref<NarrationCountElement> counter;
  float targetValue = 0.f;
  Relation relation = Relation::GreaterThan;
  // Bound to CounterWatcher each time the trigger is enabled.
  CountEventHandler subscription;

  // The CountChanged handler.
  void CounterWatcher(const void* sender, const CountEventArgs& e);

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool Satisfied(float count) const;

  EventSubscription<CountEvent> subscribed_;
};

}  // namespace Voxtale
