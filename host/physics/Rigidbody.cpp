#include "host/physics/Rigidbody.hpp"

#include "host/physics/Physics.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"

namespace host {

void Rigidbody::addForce(const core::Vec3& force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      pendingAcceleration_ += force * inverseMass();
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocity += force * inverseMass();
      break;
    case ForceMode::VelocityChange:
      velocity += force;
      break;
  }
}

void Rigidbody::integrate(float step, const core::Vec3& gravity) {
  const core::Vec3 acceleration = pendingAcceleration_ + (useGravity ? gravity : core::Vec3::zero());
  pendingAcceleration_ = core::Vec3::zero();
  if (isKinematic) return;
  velocity += acceleration * step;
  transform().setPosition(transform().position() + velocity * step);
}

void Rigidbody::onEnable() { world().service<Physics>().add(*this); }
void Rigidbody::onDisable() { world().service<Physics>().remove(*this); }

}  // namespace host
