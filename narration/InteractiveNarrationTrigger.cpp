#include "narration/InteractiveNarrationTrigger.hpp"

#include "host/Log.hpp"
#include "narration/NarrationManager.hpp"
#include "narration/WatchDistance.hpp"

namespace Voxtale {

void InteractiveNarrationTrigger::CheckTrigger(const void* /*sender*/, const core::EventArgs& /*args*/) {
  if (triggeredBy && watchDistance(transform(), *triggeredBy, is2D) <= proximity) Trigger();
}

void InteractiveNarrationTrigger::awake() {
  if (triggeredBy) return;
  host::Log::warning(
      "InteractiveNarrationTrigger Warning: " + gameObject().name() +
      " has no TriggeredBy object and will never fire unless one is assigned. Disabling script");
  setEnabled(false);
}

void InteractiveNarrationTrigger::start() {
  handler = [this](const void* sender, const core::EventArgs& args) { CheckTrigger(sender, args); };
  Subscribe();
}

void InteractiveNarrationTrigger::onEnable() {
  if (handler) Subscribe();
}

void InteractiveNarrationTrigger::onDisable() {
  Unsubscribe();
  Disabled();
}

void InteractiveNarrationTrigger::Subscribe() {
  NarrationManager* manager = NarrationManager::instance();
  if (manager == nullptr || subscriptionId_) return;
  subscriptionId_ = manager->InteractPressed.add(handler);
  subscribedTo_ = manager;
}

void InteractiveNarrationTrigger::Unsubscribe() {
  // Off the manager it was added to, should another have registered since.
  if (subscribedTo_) subscribedTo_->InteractPressed.remove(subscriptionId_);
  subscribedTo_ = nullptr;
  subscriptionId_ = {};
}

}  // namespace Voxtale
