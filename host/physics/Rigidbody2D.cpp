/*
 * Collects forces and torques for the 2D engine: a linear impulse changes the velocity at once,
 * everything else is summed up for the next step.
 */
#include "host/physics/Rigidbody2D.hpp"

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

// Torques are summed undivided, as the moment of inertia is worked out by the engine and not held
// here.
void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
  switch (mode) {
    case ForceMode2D::Force:
      pendingTorque_ += torque;
      break;
    case ForceMode2D::Impulse:
      pendingAngularImpulse_ += torque;
      break;
  }
}

void Rigidbody2D::joinFacilities() { world().service<Physics>().join(*this); }
void Rigidbody2D::leaveFacilities() { world().service<Physics>().leave(*this); }

}  // namespace host
