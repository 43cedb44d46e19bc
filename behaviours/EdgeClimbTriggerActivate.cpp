#include "behaviours/EdgeClimbTriggerActivate.hpp"

#include "behaviours/detail/MissingReference.hpp"

namespace behaviours {

void EdgeClimbTriggerActivate::start() {
  if (!triggerToActivate) detail::disableForMissing(*this, "EdgeClimbTriggerActivate", "trigger to activate");
}

void EdgeClimbTriggerActivate::onTriggerEnter(host::Collider& /*other*/) {
  if (triggerToActivate) triggerToActivate->setEnabled(true);
}

}  // namespace behaviours
