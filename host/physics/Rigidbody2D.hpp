#pragma once

#include "core/Vec2.hpp"
#include "host/core/Component.hpp"

namespace host {

// A body in the x-y plane moved by the physics step: gravity (scaled by
// `gravityScale`), forces and impulses change its velocity, the velocity moves
// its object, and solid colliders stop it (see Physics). It does not turn by
// itself; game code sets its rotation. Kinematic bodies are moved only by game code.
class Rigidbody2D : public Component {
 public:
  enum class ForceMode2D { Force, Impulse };

  core::Vec2 velocity = core::Vec2::zero();
  float mass = 1.f;
  float gravityScale = 1.f;
  bool isKinematic = false;

  // Force acts over the next physics step; Impulse changes the velocity at
  // once. Mass divides both.
  void addForce(const core::Vec2& force, ForceMode2D mode = ForceMode2D::Force);

  // Advances the body by one physics step of `step` seconds under `gravity`.
  void integrate(float step, const core::Vec2& gravity);

 private:
  void joinFacilities() final;
  void leaveFacilities() final;
  float inverseMass() const { return mass > 0.f ? 1.f / mass : 0.f; }

  core::Vec2 pendingAcceleration_ = core::Vec2::zero();
};

}  // namespace host
