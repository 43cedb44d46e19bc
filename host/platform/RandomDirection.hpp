#pragma once

#include "core/Vec3.hpp"

namespace host {

class Random;

// A unit vector drawn uniformly over all directions from two values of
// `random` (so a seed or a script fixes it): the first sets the height
// y = 2v - 1, the second the turn about the y axis, from +x towards +z.
core::Vec3 onUnitSphere(Random& random);

}  // namespace host
