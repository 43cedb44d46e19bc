/*
 * Touching the box never counts it directly: the trigger only deactivates the object, and the
 * counting follows from onDisable when a counter exists.
 */
#include "narration/demo/OnDisableBox.hpp"

#include "host/core/GameObject.hpp"
#include "host/physics/Collider.hpp"
#include "narration/demo/BoxCounter.hpp"

namespace Voxtale {

void OnDisableBox::onTriggerEnter(host::Collider& other) {
  if (other.gameObject().compareTag("Player")) gameObject().setActive(false);
}

void OnDisableBox::onDisable() {
  if (BoxCounter* counter = BoxCounter::instance()) counter->BoxCollected();
}

}  // namespace Voxtale
