#pragma once

#include <vector>

namespace host {

class Collider2D;
class Rigidbody2D;

// The collision response of the physics step: a moving body's solid colliders
// are pushed out of the solid colliders it has moved into (those of other
// objects without a moving body of their own), and the part of its velocity
// that points into them is dropped, so it rests on them or slides along them.
// A thin overlap (`contactSkin`) is left so a resting contact stays reported as one
// contact instead of beginning and ending step after step. Two moving bodies
// pass through each other.
inline constexpr float contactSkin = 0.005f;

void pushOutOfSolids(Rigidbody2D& body, const std::vector<Collider2D*>& colliders);

}  // namespace host
