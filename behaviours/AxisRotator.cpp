/*
 * Turns its object each frame by an angle proportional to the frame's duration.
 */
#include "behaviours/AxisRotator.hpp"

#include "host/core/Time.hpp"
#include "host/core/World.hpp"

namespace behaviours {

void AxisRotator::update() { transform().rotate(Axis * (world().time().deltaTime() * smooth)); }

}  // namespace behaviours
