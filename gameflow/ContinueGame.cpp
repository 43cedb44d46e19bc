/*
 * Hooks a click listener up in awake, reads the stored level index once in start, and on a click
 * turns that index into a scene name for the progress loader. Without a Button on the same object
 * no listener is added.
 */
#include "gameflow/ContinueGame.hpp"

#include "gameflow/ProgressLoading.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/platform/Prefs.hpp"
#include "host/ui/Button.hpp"

namespace gameflow {

void ContinueGame::awake() {
  if (auto* button = gameObject().getComponent<host::ui::Button>()) {
    button->addClickListener(*this, &ContinueGame::LoadScene);
  }
}

void ContinueGame::start() { activelevel = world().prefs().getInt("activelevel", 0); }

const char* ContinueGame::sceneForLevel(int level) {
  // The numbers are the level indices the level-change volumes store, not positions in the game.
  switch (level) {
    case 2:
      return "LVL 3";
    case 3:
      return "_ForestNight";
    case 4:
      return "_ForestNightCamp";
    case 5:
      return "RavenHolm";
    case 6:
      return "_SnowFight";
    case 7:
      return "_MountainClimb";
    case 8:
      return "_glide";
    case 9:
      return "LVL 1";
    case 10:
      return "LVL 2";
    // Also takes the 0 that start falls back to when nothing is stored, so a new player begins
    // here.
    default:
      return "Level 1.1";
  }
}

void ContinueGame::LoadScene() {
  levelname = sceneForLevel(activelevel);
  loadWithProgress(*this, levelname);
}

}  // namespace gameflow
