#pragma once

#include <cstdint>
#include <optional>

#include "core/Vec2.hpp"
#include "host/animation/Animator.hpp"
#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/physics/RaycastHit2D.hpp"
#include "host/physics/Rigidbody2D.hpp"

namespace Voxtale {

// The side-view character: walks, jumps and steers in the air by setting the
// velocity of its 2D rigid body from the "Horizontal" axis and the "Jump"
// button, stands on whatever the rays below its feet hit, optionally tilts to
// the slope under it, and tells its animator the state through the integer
// parameter "State".
class MovementController : public host::Component {
 public:
  enum class AnimState : std::int32_t { Walk = 0, Jump = 1, Airborne = 2, Idle = 3 };

  host::Ref<host::Rigidbody2D> bod;  // found before the first frame
  bool isGrounded = false;
  bool rotateToSlope = false;
  host::Ref<host::GameObject> leftFoot;
  host::Ref<host::GameObject> rightFoot;
  float WalkForce = 5.f;
  float AirVelocity = 1.5f;
  core::Vec2 JumpForceVector{3.f, 1.f};
  float groundedBuffer = 0.2f;
  host::Ref<host::Animator> anim;
  AnimState lastState = AnimState::Idle;
  AnimState nextState = AnimState::Idle;

  // The value the animator's "State" receives for a state.
  static int StateValue(AnimState state);

  // Sends the state again (for animation events).
  void ResendAnimCommand() { SendAnimation(); }

  void start() override;
  void update() override;
  void onDisable() override;

  const host::Operations& operations() const override;

 private:
  bool HasParts() const { return bod && leftFoot && rightFoot; }
  std::optional<host::RaycastHit2D> GroundBelow(const host::GameObject& foot) const;
  void TestGround();
  void FaceInput(float x);
  void Walk(float x);
  void Idle();
  void AirMovement(float x);
  void Jump(float x);
  void SetHorizontalVelocity(float speed);
  void SendAnimation();
};

}  // namespace Voxtale
