#pragma once

#include <string_view>

namespace host {
class Component;
}

namespace gameflow {

// Hands `scene` to the progress scene loader of the current scene. Without
// one nothing is loaded and an error naming `requester`'s object is logged.
void loadWithProgress(const host::Component& requester, std::string_view scene);

}  // namespace gameflow
