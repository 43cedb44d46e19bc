#pragma once

#include "core/Vec2.hpp"
#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/physics/Rigidbody.hpp"

namespace Voxtale {

// The 3D character: pushed forward by the "Vertical" axis up to a top speed,
// turned by the "Horizontal" axis, and jumping on "Jump" while anything of
// the layer "Default" lies within 2 units of it.
class CharacterController : public host::Component {
 public:
  host::Ref<host::Rigidbody> bod;  // found before the first frame
  float movementSpeed = 5.f;       // forward force per unit of input
  float turnRate = 70.f;           // degrees per second
  float maxSpeed = 5.f;            // no forward force at or above this speed
  core::Vec2 jumpForce{1.f, 4.f};  // x forward, y upward part of the jump impulse
  bool grounded = false;

  void start() override;
  void update() override;

 private:
  bool TouchesGround() const;
};

}  // namespace Voxtale
