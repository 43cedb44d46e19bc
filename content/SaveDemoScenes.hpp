#pragma once

namespace host {
class World;
}

namespace content {

// The save system's demonstrations: the value carrier's console
// ("TK_Demo_ValueConsole") and the spawning mini-game ("TK_Demo_HugeObjects"),
// which switch to each other, with the object templates the mini-game spawns.
void registerSaveDemos(host::World& world);

}  // namespace content
