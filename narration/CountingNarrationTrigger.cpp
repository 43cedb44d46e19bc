/*
 * Listens to a counter while enabled and calls Trigger() for each reported count that satisfies
 * the relation. onEnable() binds and adds the handler, onDisable() removes it, and awake()
 * destroys a trigger that has no counter.
 */
#include "narration/CountingNarrationTrigger.hpp"

#include "host/core/GameObject.hpp"
#include "host/platform/Log.hpp"
#include "host/core/World.hpp"

namespace Voxtale {

void CountingNarrationTrigger::CounterWatcher(const void* /*sender*/, const CountEventArgs& e) {
  if (Satisfied(e.CurrentCount())) Trigger();
}

// The count is the left operand: with GreaterThan and a target of 3, a count of 3 fails and 4
// passes.
bool CountingNarrationTrigger::Satisfied(float count) const {
  switch (relation) {
    case Relation::GreaterThan:
      return count > targetValue;
    case Relation::GreaterThanOrEqualTo:
      return count >= targetValue;
    case Relation::Equal:
      return count == targetValue;
    case Relation::LessThan:
      return count < targetValue;
    case Relation::LessThanOrEqualTo:
      return count <= targetValue;
  }
  // Reached only when `relation` holds a number outside the enum; such a trigger does not fire.
  return false;
}

void CountingNarrationTrigger::awake() {
  if (counter) return;
  host::Log::info("CountTrigger attached to " + gameObject().name() + " has no CountElement.  Destroying.");
  world().destroy(*this);
}

void CountingNarrationTrigger::onEnable() {
  subscription = [this](const void* sender, const CountEventArgs& e) { CounterWatcher(sender, e); };
  if (counter) subscribed_.subscribe(*counter, counter->CountChanged, subscription);
}

void CountingNarrationTrigger::onDisable() {
  // Removed first, so the handler is off the event before Disabled() runs.
  subscribed_.unsubscribe();
  Disabled();
}

}  // namespace Voxtale
