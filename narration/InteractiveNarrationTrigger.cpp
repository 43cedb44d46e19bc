/*
 * Calls Trigger() when the interact event arrives while the watched object is close enough. The
 * handler is made in start() and added to the manager's event there and on later enables;
 * onDisable() removes it.
 */
#include "narration/InteractiveNarrationTrigger.hpp"

#include "host/core/MissingReference.hpp"
#include "narration/NarrationManager.hpp"
#include "narration/WatchDistance.hpp"

namespace Voxtale {

void InteractiveNarrationTrigger::CheckTrigger(const void* /*sender*/, const core::EventArgs& /*args*/) {
  // The limit is inclusive: with a proximity of 2, a distance of exactly 2 fires.
  if (triggeredBy && watchDistance(transform(), *triggeredBy, is2D) <= proximity) Trigger();
}

void InteractiveNarrationTrigger::awake() {
  if (triggeredBy) return;
  host::disableForMissing(
      *this, "InteractiveNarrationTrigger Warning: " + gameObject().name() +
                 " has no TriggeredBy object and will never fire unless one is assigned. Disabling script");
}

void InteractiveNarrationTrigger::start() {
  handler = [this](const void* sender, const core::EventArgs& args) { CheckTrigger(sender, args); };
  Subscribe();
}

void InteractiveNarrationTrigger::onEnable() {
  // `handler` is empty until start() has run, so an enable before that adds nothing and leaves it
  // to start().
  if (handler) Subscribe();
}

void InteractiveNarrationTrigger::onDisable() {
  subscribed_.unsubscribe();
  Disabled();
}

void InteractiveNarrationTrigger::Subscribe() {
  NarrationManager* manager = NarrationManager::instance();
  // Keeps start() and onEnable() from adding the handler twice; with no manager, nothing is added
  // until a later call finds one.
  if (manager == nullptr || subscribed_.subscribed()) return;
  subscribed_.subscribe(*manager, manager->InteractPressed, handler);
}

}  // namespace Voxtale
