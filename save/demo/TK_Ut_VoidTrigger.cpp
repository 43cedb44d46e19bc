/*
 * Polls a flag each frame and turns it into one broadcast.
 */
#include "save/demo/TK_Ut_VoidTrigger.hpp"

#include "save/Tallykeep2.hpp"

namespace tlk2 {

void TK_Ut_VoidTrigger::update() {
  if (!activate) return;
  // Cleared before the broadcast, so a receiver may set it again for another round.
  activate = false;
  Tallykeep2::BroadcastAll(Void);
}

}  // namespace tlk2
