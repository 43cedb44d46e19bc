#pragma once

#include "core/Vec2.hpp"

namespace host {

class Collider2D;
class GameObject;
class Rigidbody2D;

// What a component learns of a 2D collision: the other collider, its object
// and rigid body (if any). Valid only during the notification.
struct Collision2D {
  Collider2D* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  // This side's velocity minus the other side's as they met (colliders without a rigid body stand still).
  core::Vec2 relativeVelocity;
  // Where they touch (at an exit: where they last touched).
  core::Vec2 contactPoint;
  // The other's surface normal there, pointing towards this collider.
  core::Vec2 normal;
};

}  // namespace host
