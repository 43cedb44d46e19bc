#pragma once

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"

namespace host {

// A 3D body moved by the physics step: gravity, forces and impulses change its
// velocity, and the velocity moves its object. Kinematic bodies are moved only
// by game code. There is no collision response: overlapping bodies report
// their contacts and pass through each other.
class Rigidbody : public Component {
 public:
  enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

  core::Vec3 velocity = core::Vec3::zero();
  float mass = 1.f;
  bool useGravity = true;
  bool isKinematic = false;

  // Force and Acceleration act over the next physics step; Impulse and
  // VelocityChange change the velocity at once. Mass divides Force and Impulse.
  void addForce(const core::Vec3& force, ForceMode mode = ForceMode::Force);

  // Advances the body by one physics step of `step` seconds under `gravity`.
  void integrate(float step, const core::Vec3& gravity);

  void onEnable() override;
  void onDisable() override;

 private:
  float inverseMass() const { return mass > 0.f ? 1.f / mass : 0.f; }

  core::Vec3 pendingAcceleration_ = core::Vec3::zero();
};

}  // namespace host
