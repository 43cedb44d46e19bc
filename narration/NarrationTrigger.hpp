#pragma once

#include <cstdint>
#include <memory>

#include "core/Event.hpp"
#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/core/Routine.hpp"
#include "narration/Narration.hpp"

namespace Voxtale {

class NarrationList;

// A trigger's disable and destroy events; their handlers receive (no sender, empty arguments).
using DisableDestroyEvent = core::Event<core::EventArgs>;
using DisableDestroyEventHandler = DisableDestroyEvent::Handler;

// Fired by Trigger(): waits `delayPlayingBy`, offers its narration (or the next
// one of its narration list) to the narration manager and reacts at once to
// the answer by destroying or disabling itself or its object, or by cooling
// down and re-arming. The kinds differ only in what calls Trigger().
class NarrationTrigger : public host::Component {
 public:
  enum class Reaction : std::int32_t {
    Destroy = 0,            // destroy this trigger component
    DestroyGameobject = 1,  // destroy the trigger's object
    Disable = 2,            // disable this trigger component
    DisableGameobject = 3,  // deactivate the trigger's object
    Reset = 4,              // cool down for ResetCooldown seconds, then re-arm
  };

  DisableDestroyEvent DisableEvent;
  DisableDestroyEvent DestroyEvent;
  bool UseNarrationList = false;
  host::Ref<NarrationList> narrationList;
  std::shared_ptr<Narration> theNarration = std::make_shared<Narration>();
  Reaction OnFailure = Reaction::Destroy;
  Reaction OnSuccess = Reaction::Destroy;
  float ResetCooldown = 0.f;
  float delayPlayingBy = 0.f;
  bool resetting = false;

  // Fires the trigger; ignored while cooling down. Every call starts its own run.
  void Trigger();
  // The kind's re-arm step, run when a cool-down ends.
  virtual void Reset() {}
  // Applies OnSuccess or OnFailure (for designer bindings).
  void PlayingFinished(bool success);
  void CallReset();

  void awake() override;
  void onDisable() override { Disabled(); }
  void onDestroy() override { Destroyed(); }

  const host::Operations& operations() const override;

 protected:
  void Disabled() { DisableEvent.raise(nullptr); }
  void Destroyed() { DestroyEvent.raise(nullptr); }

 private:
  host::Routine PlayNarration();
  bool OfferFromList();
  void React(Reaction reaction);
};

}  // namespace Voxtale
