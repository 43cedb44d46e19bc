#pragma once

#include "host/physics/detail/LayerMatrix.hpp"

namespace host {
class GameObject;
}

namespace host::detail {

// One side of a pair of engine objects the physics may let meet (3D and 2D alike).
struct PairSide {
  const void* body = nullptr;  // its live rigid body, if any
  bool dynamic = false;        // that body is moved by the engine (not kinematic)
  bool trigger = false;
  const GameObject* object = nullptr;  // the collider's object (none for a body's whole shape)
  int layer = 0;
};

// Whether two engine objects meet: never two parts of one body, nor layers
// the matrix keeps apart; a trigger contact needs a rigid body (kinematic or
// not) on either side and two colliders of different objects, a collision a
// moving body on one side.
inline bool pairTakesPart(const PairSide& a, const PairSide& b, const LayerMatrix& layers) {
  if (a.body != nullptr && a.body == b.body) return false;
  if (!layers.meet(a.layer, b.layer)) return false;
  if (a.trigger || b.trigger) {
    if (a.object != nullptr && a.object == b.object) return false;
    return a.body != nullptr || b.body != nullptr;
  }
  return a.dynamic || b.dynamic;
}

}  // namespace host::detail
