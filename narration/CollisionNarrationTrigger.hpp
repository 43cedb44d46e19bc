#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "narration/NarrationTrigger.hpp"

namespace Voxtale {

// Fires when another object enters the trigger volume of this object's
// collider or collides with it (3D and 2D alike), optionally only for the
// listed tags or names.
class CollisionNarrationTrigger : public NarrationTrigger {
 public:
  enum class Style : std::int32_t { ByTag = 0, ByName = 1 };

  bool onCollision = true;
  bool onTrigger = true;
  Style ByNameOrTag = Style::ByTag;
  // Accepted tags or names; empty accepts every object.
  std::vector<std::string> TriggeredBy;

  void awake() override;
  void onTriggerEnter(host::Collider& other) override;
  void onTriggerEnter2D(host::Collider2D& other) override;
  void onCollisionEnter(const host::Collision& collision) override;
  void onCollisionEnter2D(const host::Collision2D& collision) override;

 private:
  void Contact(const host::GameObject& other, bool wanted);
};

}  // namespace Voxtale
