/*
 * Tests distance and box count each frame, then unlocks once and switches its own object off.
 */
#include "narration/demo/KeyChecker.hpp"

#include "core/Vec3.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "narration/demo/BoxCounter.hpp"

namespace Voxtale {

void KeyChecker::start() { player = world().find("Player"); }

bool KeyChecker::Unlocks() const {
  if (!player || !counter) return false;
  const float distance = core::Vec3::distance(transform().position(), player->transform().position());
  // Both limits are inclusive: standing exactly prox away counts, and a total of 0 needs no boxes.
  return distance <= prox && counter->count >= counter->totalBoxes;
}

void KeyChecker::update() {
  if (!Unlocks()) return;
  for (const host::Ref<host::Component>& component : enableOnUnlock) {
    if (component) component->setEnabled(true);
  }
  // Objects go inactive after the components are enabled, its own last.
  if (bored) bored->gameObject().setActive(false);
  gameObject().setActive(false);
}

}  // namespace Voxtale
