#pragma once

namespace host {
class World;
}

namespace content {

// The save system's example game: its menu, its two worlds joined by a portal,
// and the object templates they create ("Wheat", the slot row, the culture).
void registerCompleteGame(host::World& world);

}  // namespace content
