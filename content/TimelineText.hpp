#pragma once

#include <string>

#include "core/Vec3.hpp"
#include "host/core/GameObject.hpp"

namespace content {

// Pieces of the lines the scene timelines write about what the player sees.

// The text shown by the child of `parent` at `path`, or "?" when there is no
// such child or it shows no text.
std::string childText(const host::GameObject& parent, const char* path);

// `value` with `digits` digits after the point: decimal(0.5f, 2) is "0.50".
std::string decimal(float value, int digits);
// A position as "(x, y, z)", each with `digits` digits after the point.
std::string positionText(const core::Vec3& at, int digits);

}  // namespace content
