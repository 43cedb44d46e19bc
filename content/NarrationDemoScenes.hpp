#pragma once

namespace host {
class World;
}

namespace content {

// The narration demonstration level: "NarrationDemo2D", a side-view part (walk,
// ride the lift, switch on three generators, take the final lift), which
// leads on to "NarrationDemo3D" (collect five boxes, unlock the key). The
// narration manager and its subtitle panel come along from the first part.
void registerNarrationDemo(host::World& world);

}  // namespace content
