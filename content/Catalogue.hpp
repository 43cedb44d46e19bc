#pragma once

#include <string_view>

namespace host {
class World;
}

namespace content {

// The scene a plain start of the game runner opens.
inline constexpr std::string_view kDefaultScene = "HostDemo";

// Registers every scene (in build order) and object template of the application.
void registerAll(host::World& world);

}  // namespace content
