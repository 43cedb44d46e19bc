#pragma once

#include <variant>

#include "host/core/Component.hpp"
#include "host/physics/CollisionGeometry.hpp"

namespace host {

// A 2D physics shape in the x-y plane, turned by the object's rotation about z.
// 2D colliders meet only other 2D colliders, as 3D ones meet 3D ones.
class Rigidbody2D;

class Collider2D : public Component {
 public:
  using Shape = std::variant<OrientedRect, Circle>;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger) { isTrigger_ = trigger; }

  // The 2D rigid body on this object or its nearest ancestor, if any.
  Rigidbody2D* attachedRigidbody() const;

  // The shape in world space, from the object's current placement.
  virtual Shape worldShape() const = 0;

 private:
  void joinFacilities() final;
  void leaveFacilities() final;
  bool isTrigger_ = false;
};

// Whether two 2D colliders' shapes overlap now.
bool overlaps(const Collider2D& a, const Collider2D& b);

}  // namespace host
