#pragma once

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"

namespace host {

// A 3D body moved by the physics step: gravity, forces and impulses change its
// linear velocity, torques its angular velocity, and both move its object;
// solid colliders stop it (see Physics). Kinematic bodies are moved only by
// game code: forces and torques on them are ignored.
class Rigidbody : public Component {
 public:
  enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

  core::Vec3 velocity = core::Vec3::zero();
  // World axes, radians per second.
  core::Vec3 angularVelocity = core::Vec3::zero();
  float mass = 1.f;
  // The moment of inertia about every axis (the body counts as a uniform
  // sphere); it divides Force and Impulse torques as mass divides forces.
  float inertia = 1.f;
  // Fractions of the velocities lost per second.
  float drag = 0.f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;

  // Force and Acceleration act over the next physics step; Impulse and
  // VelocityChange change the velocity at once. Mass divides Force and Impulse.
  void addForce(const core::Vec3& force, ForceMode mode = ForceMode::Force);
  // The same with the force given in the body's own axes.
  void addRelativeForce(const core::Vec3& force, ForceMode mode = ForceMode::Force);
  // A torque about the world axes, in the modes of addForce; inertia divides
  // Force and Impulse.
  void addTorque(const core::Vec3& torque, ForceMode mode = ForceMode::Force);
  // The same with the torque given in the body's own axes.
  void addRelativeTorque(const core::Vec3& torque, ForceMode mode = ForceMode::Force);

  // The velocity the body moved with in its last physics step, before solid
  // colliders stopped it: what its contacts report.
  const core::Vec3& impactVelocity() const { return impactVelocity_; }

  // Advances the body by one physics step of `step` seconds under `gravity`.
  void integrate(float step, const core::Vec3& gravity);

 private:
  void joinFacilities() final;
  void leaveFacilities() final;
  // Applies `amount` in `mode` to one velocity and its pending acceleration.
  static void apply(const core::Vec3& amount, ForceMode mode, float inverseMass, core::Vec3& velocity,
                    core::Vec3& pendingAcceleration);
  static float inverseOf(float value) { return value > 0.f ? 1.f / value : 0.f; }
  core::Vec3 toWorldAxes(const core::Vec3& ownAxes) const;
  void moveBy(float step);

  core::Vec3 pendingAcceleration_ = core::Vec3::zero();
  core::Vec3 pendingAngularAcceleration_ = core::Vec3::zero();
  core::Vec3 impactVelocity_ = core::Vec3::zero();
};

}  // namespace host
