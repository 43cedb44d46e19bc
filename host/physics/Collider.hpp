#pragma once

#include <memory>

#include "host/core/Component.hpp"
#include "host/physics/PhysicsMaterial.hpp"

namespace host {

class Rigidbody;
namespace detail {
class Scene3D;
struct ShapeDescription;
}  // namespace detail

// A 3D physics shape on a game object. While enabled on an active object it
// takes part in the physics: solid colliders stop rigid bodies (those of a
// rigid body on this object or an ancestor move with it), touching colliders
// of different objects report trigger contacts (when either is a trigger) or
// collisions, and ray casts and overlap queries find it.
class Collider : public Component {
 public:
  // The surface; none is the default material.
  std::shared_ptr<const PhysicsMaterial> material;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger) { isTrigger_ = trigger; }

  // The rigid body on this object or its nearest ancestor, if any.
  Rigidbody* attachedRigidbody() const;

 private:
  friend class detail::Scene3D;
  // The shape the engine builds, from the current placement's scale.
  virtual detail::ShapeDescription shape() const = 0;
  void joinFacilities() final;
  void leaveFacilities() final;
  bool isTrigger_ = false;
};

}  // namespace host
