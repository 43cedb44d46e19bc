#pragma once

#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"

namespace Voxtale {

// The distance from `self` to the watched object, ignoring depth (z) when `is2D`.
float watchDistance(const host::Transform& self, const host::GameObject& watched, bool is2D);

}  // namespace Voxtale
