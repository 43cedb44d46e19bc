#include "host/physics/Rigidbody.hpp"

#include <numbers>

#include "core/Quat.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/physics/Physics.hpp"

namespace host {

void Rigidbody::apply(const core::Vec3& amount, ForceMode mode, float inverseMass, core::Vec3& velocity,
                      core::Vec3& pendingAcceleration) {
  switch (mode) {
    case ForceMode::Force:
      pendingAcceleration += amount * inverseMass;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration += amount;
      break;
    case ForceMode::Impulse:
      velocity += amount * inverseMass;
      break;
    case ForceMode::VelocityChange:
      velocity += amount;
      break;
  }
}

void Rigidbody::addForce(const core::Vec3& force, ForceMode mode) {
  if (isKinematic) return;
  apply(force, mode, inverseOf(mass), velocity, pendingAcceleration_);
}

void Rigidbody::addRelativeForce(const core::Vec3& force, ForceMode mode) {
  addForce(toWorldAxes(force), mode);
}

void Rigidbody::addTorque(const core::Vec3& torque, ForceMode mode) {
  if (isKinematic) return;
  apply(torque, mode, inverseOf(inertia), angularVelocity, pendingAngularAcceleration_);
}

void Rigidbody::addRelativeTorque(const core::Vec3& torque, ForceMode mode) {
  addTorque(toWorldAxes(torque), mode);
}

core::Vec3 Rigidbody::toWorldAxes(const core::Vec3& ownAxes) const {
  return transform().rotation() * ownAxes;
}

void Rigidbody::integrate(float step, const core::Vec3& gravity) {
  const core::Vec3 acceleration = pendingAcceleration_ + (useGravity ? gravity : core::Vec3::zero());
  const core::Vec3 angularAcceleration = pendingAngularAcceleration_;
  pendingAcceleration_ = core::Vec3::zero();
  pendingAngularAcceleration_ = core::Vec3::zero();
  if (!isKinematic) {
    velocity += acceleration * step;
    angularVelocity += angularAcceleration * step;
    velocity *= 1.f / (1.f + drag * step);
    angularVelocity *= 1.f / (1.f + angularDrag * step);
    moveBy(step);
  }
  impactVelocity_ = velocity;
}

void Rigidbody::moveBy(float step) {
  transform().setPosition(transform().position() + velocity * step);
  const float radians = angularVelocity.magnitude() * step;
  if (radians == 0.f) return;
  const float degrees = radians * 180.f / std::numbers::pi_v<float>;
  const core::Quat turn = core::Quat::angleAxis(degrees, angularVelocity);
  transform().setRotation((turn * transform().rotation()).normalized());
}

void Rigidbody::joinFacilities() { world().service<Physics>().add(*this); }
void Rigidbody::leaveFacilities() { world().service<Physics>().remove(*this); }

}  // namespace host
