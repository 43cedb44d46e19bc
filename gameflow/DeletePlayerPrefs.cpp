/*
 * Polls the A key on every update and empties the prefs store without asking first.
 */
#include "gameflow/DeletePlayerPrefs.hpp"

#include "host/core/World.hpp"
#include "host/packages/TouchInput.hpp"
#include "host/platform/Prefs.hpp"

namespace gameflow {

void DeletePlayerPrefs::update() {
  if (host::packages::TouchInput::getKeyDown(host::packages::KeyCode::A)) world().prefs().deleteAll();
}

}  // namespace gameflow
