#include "host/physics/Rigidbody2D.hpp"

#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/physics/Physics.hpp"

namespace host {

void Rigidbody2D::addForce(const core::Vec2& force, ForceMode2D mode) {
  switch (mode) {
    case ForceMode2D::Force:
      pendingAcceleration_ += force * inverseMass();
      break;
    case ForceMode2D::Impulse:
      velocity += force * inverseMass();
      break;
  }
}

void Rigidbody2D::integrate(float step, const core::Vec2& gravity) {
  const core::Vec2 acceleration = pendingAcceleration_ + gravity * gravityScale;
  pendingAcceleration_ = core::Vec2::zero();
  if (isKinematic) return;
  velocity += acceleration * step;
  const core::Vec3 moved = transform().position() + core::Vec3{velocity.x, velocity.y, 0.f} * step;
  transform().setPosition(moved);
}

void Rigidbody2D::joinFacilities() { world().service<Physics>().join(*this); }
void Rigidbody2D::leaveFacilities() { world().service<Physics>().leave(*this); }

}  // namespace host
