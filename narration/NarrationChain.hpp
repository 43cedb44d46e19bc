#pragma once

#include <vector>

#include "core/Event.hpp"
#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "narration/ChainLink.hpp"
#include "narration/EventSubscription.hpp"
#include "narration/NarrationTrigger.hpp"

namespace Voxtale {

// Keeps a sequence of triggers switched off and switches them on one at a
// time: each link is enabled when the trigger before it is disabled or
// destroyed. Destroys itself after unlocking its last link.
class NarrationChain : public host::Component {
 public:
  host::Ref<NarrationTrigger> head;
  std::vector<ChainLink> links;
  // Bound to Unlock before the first frame.
  DisableDestroyEventHandler subscription;

  void Subscribe();
  void Unlock(const void* sender, const core::EventArgs& e);

  void awake() override;
  void start() override;
  void onDestroy() override { subscribed_.unsubscribe(); }

 private:
  EventSubscription<DisableDestroyEvent> subscribed_;
};

}  // namespace Voxtale
