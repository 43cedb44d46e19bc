#pragma once

#include "core/Vec2.hpp"
#include "host/core/Component.hpp"

namespace host {

namespace detail {
class Scene2D;
}

// A body in the x-y plane moved by the 2D physics engine: gravity (scaled by
// `gravityScale`), forces and contacts change its velocities, which move and
// turn its object about z; the 2D colliders on its object and its children
// are its shape, and share its mass by their areas. Kinematic bodies are moved
// only by game code (the engine follows their objects and pushes free bodies
// out of their way); forces on them are ignored. Setting the velocities, or
// moving the object, takes effect at the next physics step.
class Rigidbody2D : public Component {
 public:
  enum class ForceMode2D { Force, Impulse };
  // World axes a body does not move along.
  struct Axes {
    bool x = false;
    bool y = false;
    bool operator==(const Axes&) const = default;
  };

  core::Vec2 velocity = core::Vec2::zero();
  // Degrees per second, counterclockwise.
  float angularVelocity = 0.f;
  float mass = 1.f;
  // Fractions of the velocities lost per second.
  float drag = 0.f;
  float angularDrag = 0.05f;
  float gravityScale = 1.f;
  bool isKinematic = false;
  bool freezeRotation = false;
  Axes frozenPosition;

  // Force acts over the next physics step; Impulse changes the velocity at
  // once. Mass divides both.
  void addForce(const core::Vec2& force, ForceMode2D mode = ForceMode2D::Force);
  // A turn about z (counterclockwise): Force acts over the next physics step,
  // Impulse at its start; the moment of inertia the engine works out from the
  // colliders divides both.
  void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // Whether the engine has let the body rest (it wakes when touched, pushed or moved).
  bool isSleeping() const { return sleeping_; }

 private:
  friend class detail::Scene2D;
  void joinFacilities() final;
  void leaveFacilities() final;
  float inverseMass() const { return mass > 0.f ? 1.f / mass : 0.f; }

  core::Vec2 pendingAcceleration_ = core::Vec2::zero();
  float pendingTorque_ = 0.f;
  float pendingAngularImpulse_ = 0.f;
  bool sleeping_ = false;
};

}  // namespace host
