#pragma once

#include <variant>

#include "host/core/Component.hpp"
#include "host/physics/CollisionGeometry.hpp"

namespace host {

class Rigidbody;

// A 3D physics shape on a game object. While enabled on an active object it
// takes part in the physics step: overlapping colliders of different objects
// report trigger entries (when either is a trigger) or collisions, and ray
// casts and overlap queries find it.
class Collider : public Component {
 public:
  using Shape = std::variant<OrientedBox, Sphere>;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger) { isTrigger_ = trigger; }

  // The rigid body on this object or its nearest ancestor, if any.
  Rigidbody* attachedRigidbody() const;

  // The shape in world space, from the object's current placement.
  virtual Shape worldShape() const = 0;

 private:
  void joinFacilities() final;
  void leaveFacilities() final;
  bool isTrigger_ = false;
};

// Whether two colliders' shapes overlap now.
bool overlaps(const Collider& a, const Collider& b);

}  // namespace host
