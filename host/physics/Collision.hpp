#pragma once

#include "core/Vec3.hpp"

namespace host {

class Collider;
class GameObject;
class Rigidbody;

// What a component learns of a 3D collision: the other collider, its object
// and rigid body (if any). Valid only during the notification.
struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
  // This side's velocity minus the other side's as they met (colliders without a rigid body stand still).
  core::Vec3 relativeVelocity;
  // Where they touch, on the other collider's surface (at an exit: where they last touched).
  core::Vec3 contactPoint;
  // The other's surface normal there, pointing towards this collider.
  core::Vec3 normal;
};

}  // namespace host
