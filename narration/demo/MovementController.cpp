/*
 * Moves a 2D character through a small state machine. Each update tests the ground, faces the
 * input and then runs one of four movement methods, which sets the body in motion and records
 * nextState. The animator is told when that differs from lastState, which still holds the previous
 * frame's state while the ground is tested.
 */
#include "narration/demo/MovementController.hpp"

#include <cmath>

#include "host/core/MissingReference.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/input/Input.hpp"
#include "host/physics/Physics.hpp"

namespace Voxtale {

namespace {

constexpr float degreesPerRadian = 57.29578f;
// Stands in for a zero distance between the feet, so the slope stays finite.
constexpr float feetApartAtLeast = 0.0001f;

core::Vec2 planar(const core::Vec3& v) { return {v.x, v.y}; }

}  // namespace

// The numbers sent differ from the enumerators' own values: Walk is 0 in the enum but goes out as
// 1, and Idle is 3 but goes out as 0. A plain cast would therefore select the wrong state.
int MovementController::StateValue(AnimState state) {
  switch (state) {
    case AnimState::Walk:
      return 1;
    case AnimState::Jump:
      return 2;
    case AnimState::Airborne:
      return 3;
    case AnimState::Idle:
      return 0;
  }
  return 0;
}

void MovementController::start() {
  bod = gameObject().getComponent<host::Rigidbody2D>();
  isGrounded = true;
  lastState = nextState = AnimState::Idle;
  host::requireReferences(
      *this, "MovementController",
      {{"Rigidbody2D", bool(bod)}, {"left foot", bool(leftFoot)}, {"right foot", bool(rightFoot)}});
}

void MovementController::update() {
  // TestGround dereferences both feet and the movement methods use the body without further
  // checks.
  if (!HasParts()) return;  // one was destroyed since
  TestGround();
  const float x = world().input().getAxis("Horizontal");
  FaceInput(x);
  if (!isGrounded) {
    AirMovement(x);
  } else if (world().input().getButtonDown("Jump")) {
    Jump(x);
  } else if (x == 0.f) {
    Idle();
  } else {
    Walk(x);
  }
  if (lastState != nextState) SendAnimation();
}

void MovementController::onDisable() {
  if (anim) anim->setInteger("State", 0);
  // Matches the 0 just sent, so after re-enabling, the first state other than Idle counts as a
  // change and is sent.
  lastState = AnimState::Idle;
}

std::optional<host::RaycastHit2D> MovementController::GroundBelow(const host::GameObject& foot) const {
  return world().service<host::Physics>().raycast2D(planar(foot.transform().position()), core::Vec2::down(),
                                                    groundedBuffer);
}

void MovementController::TestGround() {
  const auto left = GroundBelow(*leftFoot);
  const auto right = GroundBelow(*rightFoot);
  // One foot over ground is enough, so the character can stand on an edge.
  isGrounded = left.has_value() || right.has_value();
  // After a jump or airborne frame the tilt is skipped.
  if (!rotateToSlope || (lastState != AnimState::Idle && lastState != AnimState::Walk)) return;
  // A ray that hit nothing counts with a distance of 0.
  const core::Vec3 leftAt = leftFoot->transform().position();
  const core::Vec3 rightAt = rightFoot->transform().position();
  const float leftGround = leftAt.y - (left ? left->distance : 0.f);
  const float rightGround = rightAt.y - (right ? right->distance : 0.f);
  float apart = rightAt.x - leftAt.x;
  if (apart == 0.f) apart = feetApartAtLeast;
  const float slope = (rightGround - leftGround) / apart;
  // With ground heights 0 and 0.5 under feet 0.5 apart, the slope is 1 and the tilt 45 degrees.
  transform().setEulerAngles({0.f, 0.f, std::atan(slope) * degreesPerRadian});
}

void MovementController::FaceInput(float x) {
  core::Vec3 scale = transform().localScale();
  // Mirrors the object when input and facing disagree; zero input keeps the last facing.
  if ((x > 0.f && scale.x < 0.f) || (x < 0.f && scale.x > 0.f)) {
    scale.x = -scale.x;
    transform().setLocalScale(scale);
  }
}

// The vertical speed is carried over, so walking or steering does not cancel a rise or fall.
void MovementController::SetHorizontalVelocity(float speed) { bod->velocity = {speed, bod->velocity.y}; }

void MovementController::Walk(float x) {
  SetHorizontalVelocity(WalkForce * x);
  nextState = AnimState::Walk;
}

void MovementController::Idle() {
  SetHorizontalVelocity(0.f);
  nextState = AnimState::Idle;
}

void MovementController::AirMovement(float x) {
  SetHorizontalVelocity(AirVelocity * x);
  // TestGround may have tilted the character earlier in this same frame, when it has just left the
  // ground.
  transform().setEulerAngles(core::Vec3::zero());
  nextState = AnimState::Airborne;
}

void MovementController::Jump(float x) {
  transform().setEulerAngles(core::Vec3::zero());
  // The sideways part follows the input: with the defaults, full left gives (-3, 1) and no input
  // gives a straight upward impulse.
  bod->addForce({JumpForceVector.x * x, JumpForceVector.y}, host::Rigidbody2D::ForceMode2D::Impulse);
  nextState = AnimState::Jump;
}

void MovementController::SendAnimation() {
  if (anim) anim->setInteger("State", StateValue(nextState));
  lastState = nextState;
}

const host::Operations& MovementController::operations() const {
  static const host::OperationTable<MovementController> table{
      {{"ResendAnimCommand", &MovementController::ResendAnimCommand}}};
  return table;
}

}  // namespace Voxtale
