/*
 * Reports an unassigned volume once at start. The entry handler tests the reference again, so an
 * entry with nothing assigned does nothing.
 */
#include "behaviours/EdgeClimbTriggerActivate.hpp"

#include "host/core/MissingReference.hpp"

namespace behaviours {

void EdgeClimbTriggerActivate::start() {
  host::requireReferences(*this, "EdgeClimbTriggerActivate",
                          {{"trigger to activate", bool(triggerToActivate)}});
}

void EdgeClimbTriggerActivate::onTriggerEnter(host::Collider& /*other*/) {
  if (triggerToActivate) triggerToActivate->setEnabled(true);
}

}  // namespace behaviours
