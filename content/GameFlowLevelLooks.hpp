#pragma once

#include <string_view>

namespace host {
class World;
}

namespace content {

// Dresses the game-flow level `scene` as its name says: the land around the
// path in its colour, the props beside the path, the level's light, and its
// title shown at the top of the screen for its first seconds. A scene without
// a look of its own gets none.
void dressLevel(host::World& world, std::string_view scene);

}  // namespace content
