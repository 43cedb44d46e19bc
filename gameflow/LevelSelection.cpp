/*
 * Disables buttons past the stored level and leaves the others as they were.
 */
#include "gameflow/LevelSelection.hpp"

#include "host/core/World.hpp"
#include "host/platform/Prefs.hpp"

namespace gameflow {

void LevelSelection::start() {
  const int levelAt = world().prefs().getInt("levelAt", 2);
  for (std::size_t i = 0; i < lvlButtons.size(); ++i) {
    // With levelAt 3, indices 0 and 1 stay open and 2 is locked.
    const bool beyondReached = static_cast<int>(i) + 2 > levelAt;
    if (beyondReached && lvlButtons[i]) lvlButtons[i]->setInteractable(false);
  }
}

}  // namespace gameflow
