/*
 * Registers the collider with its world's Physics service and withdraws it again; the rigid body
 * is searched for on each call, not stored.
 */
#include "host/physics/Collider.hpp"

#include "host/core/World.hpp"
#include "host/physics/Physics.hpp"
#include "host/physics/Rigidbody.hpp"

namespace host {

Rigidbody* Collider::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody>(); }

void Collider::joinFacilities() { world().service<Physics>().join(*this); }
void Collider::leaveFacilities() { world().service<Physics>().leave(*this); }

}  // namespace host
