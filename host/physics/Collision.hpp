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
  // This side's velocity minus the other side's (bodies without a rigid body stand still).
  core::Vec3 relativeVelocity;
  // The point of the other collider's surface nearest to this collider's centre.
  core::Vec3 contactPoint;
};

}  // namespace host
