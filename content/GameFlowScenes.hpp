#pragma once

namespace host {
class World;
}

namespace content {

// The main menu (build index 0), the chain of levels joined by level-change
// volumes, and the loading scene.
void registerGameFlowScenes(host::World& world);

}  // namespace content
