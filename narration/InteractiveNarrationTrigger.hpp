#pragma once

#include "core/Event.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "narration/EventSubscription.hpp"
#include "narration/NarrationManager.hpp"
#include "narration/NarrationTrigger.hpp"

namespace Voxtale {

// Fires when the interaction button is pressed (the narration manager's
// InteractPressed) while the watched object is close enough.
class InteractiveNarrationTrigger : public NarrationTrigger {
 public:
  bool is2D = false;
  host::Ref<host::GameObject> triggeredBy;
  float proximity = 0.f;
  // Bound to CheckTrigger before the first frame.
  InteractionEventHandler handler;

  // The InteractPressed handler: fires when the watched object is close enough.
  void CheckTrigger(const void* sender, const core::EventArgs& args);

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void Subscribe();

  // Kept on the manager it was added to, should another have registered since.
  EventSubscription<InteractionEvent> subscribed_;
};

}  // namespace Voxtale
