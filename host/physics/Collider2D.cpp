/*
 * Registers the 2D collider with the same Physics service type as 3D ones; its rigid body is
 * looked up afresh on each call.
 */
#include "host/physics/Collider2D.hpp"

#include "host/core/World.hpp"
#include "host/physics/Physics.hpp"
#include "host/physics/Rigidbody2D.hpp"

namespace host {

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return gameObject().getComponentInParent<Rigidbody2D>();
}

void Collider2D::joinFacilities() { world().service<Physics>().join(*this); }
void Collider2D::leaveFacilities() { world().service<Physics>().leave(*this); }

}  // namespace host
