#include "narration/demo/KeyEnabler.hpp"

namespace Voxtale {

void KeyEnabler::update() {
  // With no trigger set, the keys come out on the first update.
  if (waitingOn && waitingOn->enabled()) return;
  for (const host::Ref<host::GameObject>& key : keysToEnable) {
    if (key) key->setActive(true);
  }
}

}  // namespace Voxtale
