#pragma once

namespace host {

class Collider2D;
class GameObject;

// What a component learns of a 2D collision: the other collider and its
// object. Valid only during the notification.
struct Collision2D {
  Collider2D* collider = nullptr;
  GameObject* gameObject = nullptr;
};

}  // namespace host
