#include "narration/NarrationChain.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/MissingReference.hpp"
#include "host/core/World.hpp"
#include "narration/NarrationTrigger.hpp"

namespace Voxtale {

void NarrationChain::Subscribe() {
  if (!head || links.empty()) return;
  DisableDestroyEvent& event =
      links.front().unlockOn == ChainLink::UnlockOn::Disable ? head->DisableEvent : head->DestroyEvent;
  subscribed_.subscribe(*head, event, subscription);
}

void NarrationChain::start() {
  subscription = [this](const void* sender, const core::EventArgs& e) { Unlock(sender, e); };
  Subscribe();
}

void NarrationChain::Unlock(const void* /*sender*/, const core::EventArgs& /*e*/) {
  // The chain moves on to the next link before enabling this one, so that a
  // trigger that reacts at once on being enabled (an on-enable trigger without
  // a start delay) already finds the chain listening to it.
  const host::Ref<NarrationTrigger> unlocked = links.front().toUnlock;
  subscribed_.unsubscribe();
  if (links.size() < 2) {
    world().destroy(*this);
  } else {
    head = unlocked;
    links.erase(links.begin());
    Subscribe();
  }
  if (unlocked) unlocked->setEnabled(true);
}

void NarrationChain::awake() {
  if (!head || links.empty()) {
    host::disableForMissing(*this, "NarrationChain attached to " + gameObject().name() +
                                       " has a null trigger reference or empty list. Disabling script");
    return;
  }
  for (const ChainLink& link : links) {
    if (link.toUnlock) link.toUnlock->setEnabled(false);
  }
}

}  // namespace Voxtale
