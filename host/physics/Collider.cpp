#include "host/physics/Collider.hpp"

#include "host/core/World.hpp"
#include "host/physics/Physics.hpp"
#include "host/physics/Rigidbody.hpp"

namespace host {

Rigidbody* Collider::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody>(); }

void Collider::joinFacilities() { world().service<Physics>().add(*this); }
void Collider::leaveFacilities() { world().service<Physics>().remove(*this); }

bool overlaps(const Collider& a, const Collider& b) {
  return shapesOverlap(a.worldShape(), b.worldShape());
}

}  // namespace host
