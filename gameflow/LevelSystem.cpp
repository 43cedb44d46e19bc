/*
 * Polls the progress keys on every update and enables the matching buttons, so a key that changes
 * while the menu is open takes effect at the next update. Key "l1" is written before it is read,
 * which keeps level 1 open even after the prefs are cleared.
 */
#include "gameflow/LevelSystem.hpp"

#include <utility>

#include "host/platform/Log.hpp"
#include "host/core/World.hpp"
#include "host/platform/Prefs.hpp"

namespace gameflow {
namespace {

void makeInteractable(const host::Ref<host::ui::Button>& button) {
  // A menu may wire fewer than eight buttons; the slots left empty are skipped.
  if (button) button->setInteractable(true);
}

}  // namespace

bool LevelSystem::unlockIfReached(std::string_view key, const host::Ref<host::ui::Button>& button) const {
  if (!reached(world().prefs().getInt(key))) return false;
  // An empty slot does not change the answer, which follows the key alone.
  makeInteractable(button);
  return true;
}

void LevelSystem::update() {
  host::PrefsStore& prefs = world().prefs();
  prefs.setInt("l1", 1);
  unlockIfReached("l1", btn1);
  // Read here rather than through unlockIfReached because the value is also kept in var.
  var = prefs.getInt("l2");
  if (reached(var)) {
    makeInteractable(btn2);
    host::Log::info("hmm");
  }
  if (unlockIfReached("l3", btn3)) host::Log::info("hmm1");
  const std::pair<std::string_view, const host::Ref<host::ui::Button>*> later[] = {
      {"l4", &btn4}, {"l5", &btn5}, {"l6", &btn6}, {"l7", &btn7}, {"l8", &btn8}};
  for (const auto& [key, button] : later) unlockIfReached(key, *button);
}

}  // namespace gameflow
