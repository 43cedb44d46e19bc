#include "host/packages/FirstPersonController.hpp"

#include <algorithm>

#include "core/Euler.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/input/Input.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/SphereCollider.hpp"

namespace host::packages {
namespace {

float keyAxis(const Input& input, const char* positive, const char* positiveArrow, const char* negative,
              const char* negativeArrow) {
  float axis = 0.f;
  if (input.getKey(positive) || input.getKey(positiveArrow)) axis += 1.f;
  if (input.getKey(negative) || input.getKey(negativeArrow)) axis -= 1.f;
  return axis;
}

// A local Euler angle in [0, 360) as a signed tilt in (-180, 180].
float signedAngle(float degrees) { return degrees > 180.f ? degrees - 360.f : degrees; }

core::Vec3 flattened(core::Vec3 direction) {
  direction.y = 0.f;
  return direction.magnitude() > 0.f ? direction.normalized() : core::Vec3::zero();
}

}  // namespace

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
    if (direction.magnitude() > 0.f)
      position += direction.normalized() * (walkSpeed * world().time().deltaTime());
  }
  if (const Terrain* floor = ground.get()) position.y = floor->heightAt(position);
  transform().setPosition(position);
}

FirstPersonController& createFirstPersonPlayer(World& world, const std::string& name) {
  return world.construct([&]() -> FirstPersonController& {
    GameObject& body = world.createObject(name);
    body.setTag("Player");
    auto& collider = body.addComponent<SphereCollider>();
    collider.center = {0.f, 0.5f, 0.f};
    collider.radius = 0.4f;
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
