#pragma once

#include <optional>

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"

namespace host {

namespace detail {
class Scene3D;
}

// A 3D body moved by the physics engine: gravity, forces and contacts change
// its velocities, which move its object; the colliders on its object and its
// children are its shape. Kinematic bodies are moved only by game code (the
// engine follows their objects and pushes free bodies out of their way);
// forces and torques on them are ignored. Setting the velocities, or moving
// the object, takes effect at the next physics step.
class Rigidbody : public Component {
 public:
  enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
  // Axes (of the world) a body does not move along or turn about.
  struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;
    bool operator==(const Axes&) const = default;
  };

  core::Vec3 velocity = core::Vec3::zero();
  // World axes, radians per second.
  core::Vec3 angularVelocity = core::Vec3::zero();
  float mass = 1.f;
  // The moment of inertia about every axis; unset, the engine works it out
  // from the colliders' shapes and the mass. It divides Force and Impulse
  // torques as mass divides forces.
  std::optional<float> inertia;
  // Fractions of the velocities lost per second.
  float drag = 0.f;
  float angularDrag = 0.05f;
  // The fastest the body may spin, radians per second (faster spins are slowed to it).
  float maxAngularVelocity = 7.f;
  bool useGravity = true;
  bool isKinematic = false;
  Axes frozenPosition;
  Axes frozenRotation;

  // Force and Acceleration act over the next physics step; Impulse and
  // VelocityChange change the velocity at once. Mass divides Force and Impulse.
  void addForce(const core::Vec3& force, ForceMode mode = ForceMode::Force);
  // The same with the force given in the body's own axes.
  void addRelativeForce(const core::Vec3& force, ForceMode mode = ForceMode::Force);
  // A torque about the world axes, in the modes of addForce; the inertia
  // divides Force and Impulse.
  void addTorque(const core::Vec3& torque, ForceMode mode = ForceMode::Force);
  // The same with the torque given in the body's own axes.
  void addRelativeTorque(const core::Vec3& torque, ForceMode mode = ForceMode::Force);

  // Whether the engine has let the body rest (it wakes when touched, pushed or moved).
  bool isSleeping() const { return sleeping_; }

 private:
  friend class detail::Scene3D;
  void joinFacilities() final;
  void leaveFacilities() final;
  // Applies `amount` in `mode` to one velocity and its pending acceleration.
  static void apply(const core::Vec3& amount, ForceMode mode, const core::Vec3& inverseMass,
                    core::Vec3& velocity, core::Vec3& pendingAcceleration);
  core::Vec3 toWorldAxes(const core::Vec3& ownAxes) const;
  // The inverse inertia about each world axis (the body's principal moments turned into the world).
  core::Vec3 inverseInertia() const;

  core::Vec3 pendingAcceleration_ = core::Vec3::zero();
  core::Vec3 pendingAngularAcceleration_ = core::Vec3::zero();
  // Torques (world axes) given before the engine worked out the inertia from
  // the shapes: divided by it at the next step. Force torques, then impulses.
  core::Vec3 deferredTorque_ = core::Vec3::zero();
  core::Vec3 deferredAngularImpulse_ = core::Vec3::zero();
  // The principal moments of inertia the engine worked out (local axes), once it has.
  std::optional<core::Vec3> shapeInertia_;
  bool sleeping_ = false;
};

}  // namespace host
