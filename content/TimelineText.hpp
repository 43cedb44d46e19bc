#pragma once

#include <string>

#include "host/core/GameObject.hpp"

namespace content {

// Pieces of the lines the scene timelines write about what the player sees.

// The text shown by the child of `parent` at `path`, or "?" when there is no
// such child or it shows no text.
std::string childText(const host::GameObject& parent, const char* path);

}  // namespace content
