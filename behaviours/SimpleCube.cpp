/*
 * Turns two input axes into a move scaled by frame time on each update.
 */
#include "behaviours/SimpleCube.hpp"

#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/input/Input.hpp"
#include "host/packages/InputUtility.hpp"

namespace behaviours {

float SimpleCube::axis(const char* name) const {
  // Looked up on every call, so the source of input can change while the game runs.
  if (const auto* utility = host::packages::InputUtility::instance()) return utility->getAxis(name);
  return world().input().getAxis(name);
}

void SimpleCube::update() {
  const float step = moveSpeed * world().time().deltaTime();
  // Full axis at speed 5 over a 0.02 s frame moves 0.1 units.
  transform().translate({axis("Horizontal") * step, 0.f, axis("Vertical") * step});
}

}  // namespace behaviours
