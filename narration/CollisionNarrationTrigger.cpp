/*
 * Turns four physics callbacks into one decision: each passes the other object and the flag for
 * its kind of contact to Contact(), which calls Trigger() when the flag is set and the object is
 * accepted. 3D and 2D contacts are treated alike from there on.
 */
#include "narration/CollisionNarrationTrigger.hpp"

#include <algorithm>

#include "host/physics/Collider.hpp"
#include "host/physics/Collider2D.hpp"
#include "host/physics/Collision.hpp"
#include "host/physics/Collision2D.hpp"
#include "host/core/GameObject.hpp"
#include "host/platform/Log.hpp"

namespace Voxtale {

void CollisionNarrationTrigger::awake() {
  if (gameObject().getComponent<host::Collider>() == nullptr &&
      gameObject().getComponent<host::Collider2D>() == nullptr) {
    // Only a warning: the component is not disabled, and a collider of either kind is enough to
    // avoid it.
    host::Log::warning("CollisionNarrationTrigger Warning: " + gameObject().name() +
                       " has no Collider or Collider2D.  Collider required to trigger.");
  }
}

void CollisionNarrationTrigger::onTriggerEnter(host::Collider& other) {
  Contact(other.gameObject(), onTrigger);
}

void CollisionNarrationTrigger::onTriggerEnter2D(host::Collider2D& other) {
  Contact(other.gameObject(), onTrigger);
}

void CollisionNarrationTrigger::onCollisionEnter(const host::Collision& collision) {
  Contact(*collision.gameObject, onCollision);
}

void CollisionNarrationTrigger::onCollisionEnter2D(const host::Collision2D& collision) {
  Contact(*collision.gameObject, onCollision);
}

void CollisionNarrationTrigger::Contact(const host::GameObject& other, bool wanted) {
  if (!wanted) return;
  const std::string& key = ByNameOrTag == Style::ByName ? other.name() : other.tag();
  // An entry must equal the key exactly, and a name or tag listed twice still fires once per
  // contact.
  if (TriggeredBy.empty() || std::find(TriggeredBy.begin(), TriggeredBy.end(), key) != TriggeredBy.end()) {
    Trigger();
  }
}

}  // namespace Voxtale
