/*
 * Polls each frame until the finalNarration reference is empty, then acts once, skipping unset
 * references, and disables itself.
 */
#include "narration/demo/TheEnd.hpp"

namespace Voxtale {

void TheEnd::update() {
  if (finalNarration) return;
  if (lobster && finalLift) lobster->setParent(&finalLift->gameObject(), true);
  if (finalLift) finalLift->setEnabled(true);
  if (finalLiftBlockers) finalLiftBlockers->setActive(true);
  setEnabled(false);
}

}  // namespace Voxtale
