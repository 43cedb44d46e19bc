#pragma once

#include <string>

#include "core/Vec3.hpp"

namespace core {

// "(x, y, z)" with two decimals each, for log lines.
std::string vectorText(const core::Vec3& v);

}  // namespace core
