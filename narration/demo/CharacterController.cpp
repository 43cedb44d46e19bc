/*
 * Drives a 3D rigid body from player input. Each update refreshes grounded first, since the jump
 * decision reads it, then applies at most one force and finally turns the object directly through
 * its angles.
 */
#include "narration/demo/CharacterController.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/MissingReference.hpp"
#include "host/core/Time.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/input/Input.hpp"
#include "host/physics/Physics.hpp"

namespace Voxtale {

namespace {

constexpr float groundReach = 2.f;

}  // namespace

void CharacterController::start() {
  bod = gameObject().getComponent<host::Rigidbody>();
  host::requireReferences(*this, "CharacterController", {{"Rigidbody", bool(bod)}});
}

bool CharacterController::TouchesGround() const {
  return !world()
              .service<host::Physics>()
              .overlapSphere(transform().position(), groundReach, host::LayerMask::getMask({"Default"}))
              .empty();
}

void CharacterController::update() {
  if (!bod) return;  // destroyed since
  grounded = TouchesGround();
  const host::Input& input = world().input();
  const float v = input.getAxis("Vertical");
  const float h = input.getAxis("Horizontal");
  // A press in the air falls through to the forward push; on the frame of a jump no push is added.
  if (input.getButtonDown("Jump") && grounded) {
    // The force is relative to the body, so the default (1, 4) jumps 4 up and 1 along its own
    // forward axis.
    bod->addRelativeForce({0.f, jumpForce.y, jumpForce.x}, host::Rigidbody::ForceMode::Impulse);
  } else if (v != 0.f && bod->velocity.magnitude() < maxSpeed) {
    bod->addRelativeForce({0.f, 0.f, v * movementSpeed});
  }
  if (h != 0.f) {
    const core::Vec3 angles = transform().localEulerAngles();
    // Frame time keeps the turn rate steady: full input at 70 degrees per second over 0.02 seconds
    // turns 1.4 degrees.
    transform().setLocalEulerAngles(
        {angles.x, angles.y + h * world().time().deltaTime() * turnRate, angles.z});
  }
}

}  // namespace Voxtale
