/*
 * Steps the object by velocity times frame time; the false argument selects world axes.
 */
#include "behaviours/demo/Drift.hpp"

#include "host/core/Time.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"

namespace behaviours::demo {

void Drift::update() { transform().translate(velocity * world().time().deltaTime(), false); }

}  // namespace behaviours::demo
