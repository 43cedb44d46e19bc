#pragma once

#include <memory>

#include "core/Vec2.hpp"
#include "host/core/Component.hpp"
#include "host/physics/PhysicsMaterial2D.hpp"

namespace host {

class Rigidbody2D;
namespace detail {
class Scene2D;
struct ShapeDescription2D;
}  // namespace detail

// A 2D physics shape in the x-y plane, turned by the object's rotation about
// z; 2D colliders meet only other 2D colliders, as 3D ones meet 3D ones.
// While enabled on an active object it takes part in the 2D physics: solid
// colliders stop 2D rigid bodies (those of a rigid body on this object or an
// ancestor move with it), touching colliders of different objects report
// trigger contacts (when either is a trigger) or collisions, and ray casts and
// overlap queries find it.
class Collider2D : public Component {
 public:
  // Where the shape sits, in the object's own space (so its scale applies).
  core::Vec2 offset = core::Vec2::zero();
  // The surface; none is the default material.
  std::shared_ptr<const PhysicsMaterial2D> material;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger) { isTrigger_ = trigger; }

  // The 2D rigid body on this object or its nearest ancestor, if any.
  Rigidbody2D* attachedRigidbody() const;

 private:
  friend class detail::Scene2D;
  // The shape the engine builds, from the current placement's scale.
  virtual detail::ShapeDescription2D shape() const = 0;
  void joinFacilities() final;
  void leaveFacilities() final;
  bool isTrigger_ = false;
};

}  // namespace host
