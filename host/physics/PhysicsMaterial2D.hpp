#pragma once

namespace host {

// How a 2D collider's surface rubs and bounces. Two touching colliders rub by
// the square root of the product of their frictions and bounce by the larger
// of their bouncinesses.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  // 0 keeps none of the speed of an impact, 1 all of it.
  float bounciness = 0.f;
};

}  // namespace host
