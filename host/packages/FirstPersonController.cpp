/*
 * Moves a first-person body once per frame from the world's input. The pointer turns the body and
 * tilts the view, then the held keys become a horizontal step, shortened by a ray towards walls,
 * and downward rays settle the height of the feet. All rays go through nearestSolid(), which skips
 * the body's own colliders. The fall speed is the only private state carried from frame to frame.
 */
#include "host/packages/FirstPersonController.hpp"

#include <algorithm>
#include <cmath>

#include "core/Euler.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/input/Input.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/CapsuleCollider.hpp"
#include "host/physics/Physics.hpp"

namespace host::packages {
namespace {

// Either key of a pair counts once, and opposite keys cancel to 0.
float keyAxis(const Input& input, const char* positive, const char* positiveArrow, const char* negative,
              const char* negativeArrow) {
  float axis = 0.f;
  if (input.getKey(positive) || input.getKey(positiveArrow)) axis += 1.f;
  if (input.getKey(negative) || input.getKey(negativeArrow)) axis -= 1.f;
  return axis;
}

// How far below its feet the body looks for ground to fall to.
constexpr float fallReach = 1000.f;

// A local Euler angle in [0, 360) as a signed tilt in (-180, 180].
float signedAngle(float degrees) { return degrees > 180.f ? degrees - 360.f : degrees; }

// A vector pointing straight up or down has no horizontal part and gives zero, which avoids
// normalising a zero length.
core::Vec3 flattened(core::Vec3 direction) {
  direction.y = 0.f;
  return direction.magnitude() > 0.f ? direction.normalized() : core::Vec3::zero();
}

}  // namespace

// Looking comes first so that the step follows this frame's turn.
void FirstPersonController::update() {
  look();
  walk();
}

core::Vec3 FirstPersonController::heldDirection() const {
  const Input& input = world().input();
  return {keyAxis(input, "D", "RightArrow", "A", "LeftArrow"), 0.f,
          keyAxis(input, "W", "UpArrow", "S", "DownArrow")};
}

void FirstPersonController::look() {
  const Input& input = world().input();
  const float turn = input.getAxis("Mouse X") * lookSensitivity;
  if (turn != 0.f) transform().rotate({0.f, turn, 0.f}, false);
  GameObject* eyes = view.get();
  const float tilt = input.getAxis("Mouse Y") * lookSensitivity;
  if (eyes == nullptr || tilt == 0.f) return;
  // The pitch must be signed before clamping: a stored 350 means -10, and a tilt of 4 makes it
  // -14. Clamped unsigned, 346 would jump to the upper limit.
  const core::Vec3 angles = eyes->transform().localEulerAngles();
  // Pointer up looks up, which is a negative turn about the view's right axis.
  const float pitch = std::clamp(signedAngle(angles.x) - tilt, -pitchLimit, pitchLimit);
  eyes->transform().setLocalEulerAngles({pitch, angles.y, angles.z});
}

void FirstPersonController::walk() {
  const core::Vec3 held = heldDirection();
  core::Vec3 position = transform().position();
  if (held != core::Vec3::zero()) {
    const core::Vec3 direction =
        flattened(transform().right()) * held.x + flattened(transform().forward()) * held.z;
    if (direction.magnitude() > 0.f) {
      // Without normalising, two keys held together would walk about 1.41 times as fast as one.
      const core::Vec3 unit = direction.normalized();
      position += unit * freeDistance(position, unit, walkSpeed * world().time().deltaTime());
    }
  }
  // The height is looked up after the horizontal move, at the new place. The terrain is asked only
  // when the rays find no ground at all.
  if (const std::optional<float> floor = feetHeight(position)) {
    position.y = *floor;
  } else if (const Terrain* terrain = ground.get()) {
    position.y = terrain->heightAt(position);
  }
  transform().setPosition(position);
}

float FirstPersonController::freeDistance(const core::Vec3& feet, const core::Vec3& direction,
                                          float distance) const {
  // The ray starts just above the step height, 0.35 with the defaults, so a step low enough to
  // climb does not stop the walk.
  const core::Vec3 knee = feet + core::Vec3::up() * (stepHeight + 0.05f);
  // The ray reaches one radius beyond the step. With radius 0.4, a wall at 0.5 leaves 0.1 to walk;
  // a wall at 0.3 gives 0, not a push backwards.
  const std::optional<float> wall = nearestSolid(knee, direction, distance + radius);
  return wall ? std::clamp(*wall - radius, 0.f, distance) : distance;
}

std::optional<float> FirstPersonController::groundUnder(const core::Vec3& feet, float reach) const {
  // Starting above the feet lets the ray find ground slightly higher than them, which is how steps
  // are climbed.
  const core::Vec3 above = feet + core::Vec3::up() * stepHeight;
  core::Vec3 point;
  if (!nearestSolid(above, core::Vec3::down(), stepHeight + reach, &point)) return std::nullopt;
  return point.y;
}

std::optional<float> FirstPersonController::feetHeight(const core::Vec3& feet) {
  // Ground within reach is snapped to at once, so walking down a slope or a low step does not
  // begin a fall.
  if (const std::optional<float> near = groundUnder(feet, groundReach)) {
    fallSpeed_ = 0.f;
    return near;
  }
  const std::optional<float> far = groundUnder(feet, fallReach);
  if (!far) {
    // With nothing below, the speed is cleared so that a later fall starts from rest.
    fallSpeed_ = 0.f;
    return std::nullopt;
  }
  const float step = world().time().deltaTime();
  // The speed builds up over frames: with gravity 10 and frames of 0.1, the first drops 0.1 and
  // the second 0.2. The max() below stops a long frame from passing through the ground.
  fallSpeed_ += std::abs(world().service<Physics>().gravity().y) * step;
  return std::max(*far, feet.y - fallSpeed_ * step);
}

std::optional<float> FirstPersonController::nearestSolid(const core::Vec3& origin, const core::Vec3& direction,
                                                         float reach, core::Vec3* point) const {
  const Rigidbody* own = gameObject().getComponent<Rigidbody>();
  // The first foreign hit is returned, so this relies on the hits being listed nearest first.
  for (const RaycastHit& hit : world().service<Physics>().raycastAll(origin, direction, reach, false)) {
    if (&hit.collider->gameObject() == &gameObject() || (own != nullptr && hit.collider->attachedRigidbody() == own))
      continue;
    if (point != nullptr) *point = hit.point;
    return hit.distance;
  }
  return std::nullopt;
}

FirstPersonController& createFirstPersonPlayer(World& world, const std::string& name) {
  return world.construct([&]() -> FirstPersonController& {
    GameObject& body = world.createObject(name);
    body.setTag("Player");
    auto& collider = body.addComponent<CapsuleCollider>();
    // Half the height, so the capsule's bottom lies at the object's origin, which walk() treats as
    // the feet.
    collider.center = {0.f, 0.9f, 0.f};
    collider.radius = 0.4f;
    collider.height = 1.8f;
    auto& rigidbody = body.addComponent<Rigidbody>();
    rigidbody.isKinematic = true;
    rigidbody.useGravity = false;
    GameObject& eyes = world.createObject("FirstPersonCharacter", &body);
    eyes.transform().setLocalPosition({0.f, 1.6f, 0.f});
    auto& controller = body.addComponent<FirstPersonController>();
    controller.view = &eyes;
    return controller;
  });
}

}  // namespace host::packages
