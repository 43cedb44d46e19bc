/*
 * Turns forces and torques into velocity changes, at once or as accelerations kept for the next
 * physics step. The relative variants turn their vector into world axes and join the plain ones,
 * which share apply for the four modes. Torques that need an inertia not yet known wait in sums of
 * their own.
 */
#include "host/physics/Rigidbody.hpp"

#include <cmath>

#include "core/Quat.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/physics/Physics.hpp"

namespace host {

namespace {

// Zero or negative mass or inertia gives 0, so Force and Impulse then have no effect instead of
// dividing by zero.
float inverseOf(float value) { return value > 0.f ? 1.f / value : 0.f; }

}  // namespace

void Rigidbody::apply(const core::Vec3& amount, ForceMode mode, const core::Vec3& inverseMass,
                      core::Vec3& velocity, core::Vec3& pendingAcceleration) {
  const core::Vec3 divided{amount.x * inverseMass.x, amount.y * inverseMass.y, amount.z * inverseMass.z};
  switch (mode) {
    case ForceMode::Force:
      pendingAcceleration += divided;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration += amount;
      break;
    case ForceMode::Impulse:
      velocity += divided;
      break;
    case ForceMode::VelocityChange:
      velocity += amount;
      break;
  }
}

void Rigidbody::addForce(const core::Vec3& force, ForceMode mode) {
  if (isKinematic) return;
  const float inverse = inverseOf(mass);
  apply(force, mode, {inverse, inverse, inverse}, velocity, pendingAcceleration_);
}

void Rigidbody::addRelativeForce(const core::Vec3& force, ForceMode mode) {
  addForce(toWorldAxes(force), mode);
}

void Rigidbody::addTorque(const core::Vec3& torque, ForceMode mode) {
  if (isKinematic) return;
  const bool divided = mode == ForceMode::Force || mode == ForceMode::Impulse;
  // Only Force and Impulse need the inertia; the other two modes go on without it.
  if (divided && !inertia && !shapeInertia_) {
    (mode == ForceMode::Force ? deferredTorque_ : deferredAngularImpulse_) += torque;
    return;
  }
  // Divided in the body's own axes, where its moments of inertia are.
  const core::Quat rotation = transform().rotation();
  const core::Vec3 own = rotation.inverse() * torque;
  const core::Vec3 inverse = inverseInertia();
  core::Vec3 ownVelocity = rotation.inverse() * angularVelocity;
  core::Vec3 ownPending = rotation.inverse() * pendingAngularAcceleration_;
  // Velocity and pending sum are turned into own axes too, so that all terms add up in one frame,
  // and are turned back below.
  apply(own, mode, inverse, ownVelocity, ownPending);
  angularVelocity = rotation * ownVelocity;
  pendingAngularAcceleration_ = rotation * ownPending;
}

void Rigidbody::addRelativeTorque(const core::Vec3& torque, ForceMode mode) {
  addTorque(toWorldAxes(torque), mode);
}

core::Vec3 Rigidbody::toWorldAxes(const core::Vec3& ownAxes) const {
  return transform().rotation() * ownAxes;
}

core::Vec3 Rigidbody::inverseInertia() const {
  if (inertia) {
    const float inverse = inverseOf(*inertia);
    return {inverse, inverse, inverse};
  }
  // When addTorque gets here without known moments, the mode is one where apply ignores the
  // inverse, so the ones never affect its result.
  const core::Vec3 moments = shapeInertia_.value_or(core::Vec3::one());
  return {inverseOf(moments.x), inverseOf(moments.y), inverseOf(moments.z)};
}

void Rigidbody::joinFacilities() { world().service<Physics>().join(*this); }
void Rigidbody::leaveFacilities() { world().service<Physics>().leave(*this); }

}  // namespace host
