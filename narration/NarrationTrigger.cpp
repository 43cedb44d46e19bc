/*
 * Carries a trigger from Trigger() through an optional delay to a single offer, then applies the
 * reaction chosen for the answer. Success means that the offer was accepted, not that the
 * narration has finished playing. The reset reaction sets resetting, which blocks Trigger() until
 * the delayed CallReset() clears it and runs the subclass's Reset().
 */
#include "narration/NarrationTrigger.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/MissingReference.hpp"
#include "host/core/World.hpp"
#include "narration/NarrationList.hpp"
#include "narration/NarrationManager.hpp"

namespace Voxtale {

void NarrationTrigger::Trigger() {
  if (resetting) return;
  startRoutine(PlayNarration());
}

host::Routine NarrationTrigger::PlayNarration() {
  if (delayPlayingBy > 0.f) co_await host::seconds(delayPlayingBy);
  if (UseNarrationList) {
    React(OfferFromList() ? OnSuccess : OnFailure);
    co_return;
  }
  NarrationManager* manager = NarrationManager::instance();
  // Without a manager neither reaction is applied, and the trigger stays as it was.
  if (manager == nullptr) co_return;
  React(manager->PlayNarration(theNarration) ? OnSuccess : OnFailure);
}

bool NarrationTrigger::OfferFromList() {
  // A missing or disabled list counts as a refused offer, so OnFailure applies.
  return narrationList && narrationList->enabled() && narrationList->Play();
}

void NarrationTrigger::PlayingFinished(bool success) { React(success ? OnSuccess : OnFailure); }

void NarrationTrigger::React(Reaction reaction) {
  switch (reaction) {
    case Reaction::Destroy:
      world().destroy(*this);
      break;
    case Reaction::DestroyGameobject:
      world().destroy(gameObject());
      break;
    case Reaction::Disable:
      setEnabled(false);
      break;
    case Reaction::DisableGameobject:
      gameObject().setActive(false);
      break;
    case Reaction::Reset:
      resetting = true;
      invoke("CallReset", ResetCooldown);
      break;
  }
}

void NarrationTrigger::CallReset() {
  // Cleared before Reset(), so that a Reset() which fires the trigger at once is not ignored.
  resetting = false;
  Reset();
}

void NarrationTrigger::awake() {
  resetting = false;
  if (UseNarrationList && !narrationList) {
    host::disableForMissing(*this, "Warning: NarrationList null in NarrationTrigger attached to " +
                                       gameObject().name() + ". Disabling the trigger script");
  }
}

const host::Operations& NarrationTrigger::operations() const {
  static const host::OperationTable<NarrationTrigger> table{{
      {"Trigger", &NarrationTrigger::Trigger},
      {"CallReset", &NarrationTrigger::CallReset},
  }};
  return table;
}

}  // namespace Voxtale
