#pragma once

#include <string>

#include "core/Vec3.hpp"

namespace behaviours::demo {

// Numbers as the demonstration reports print them: fixed decimals, the same
// in every locale.
std::string fixed(float value, int decimals = 2);
// "(x, y, z)" with fixed decimals.
std::string fixed(const core::Vec3& value, int decimals = 2);

}  // namespace behaviours::demo
