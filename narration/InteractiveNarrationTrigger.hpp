#pragma once

#include <functional>

#include "core/Event.hpp"
#include "host/GameObject.hpp"
#include "host/Ref.hpp"
#include "narration/NarrationTrigger.hpp"

namespace Voxtale {

class NarrationManager;

// Fires when the interaction button is pressed (the narration manager's
// InteractPressed) while the watched object is close enough.
class InteractiveNarrationTrigger : public NarrationTrigger {
 public:
  bool is2D = false;
  host::Ref<host::GameObject> triggeredBy;
  float proximity = 0.f;
  // Bound to CheckTrigger before the first frame.
  std::function<void(const void*, const core::EventArgs&)> handler;

  // The InteractPressed handler: fires when the watched object is close enough.
  void CheckTrigger(const void* sender, const core::EventArgs& args);

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void Subscribe();
  void Unsubscribe();

  host::Ref<NarrationManager> subscribedTo_;
  core::HandlerId subscription_;
};

}  // namespace Voxtale
