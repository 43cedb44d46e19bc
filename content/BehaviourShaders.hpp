#pragma once

namespace host {
class World;
}

namespace content {

// The shader assets of the scene behaviours: the brightness image effect
// ("Hidden/Brightness"), the caustics projection, the stand-in fade
// ("Custom/StandInFade") and the scrolling surface ("Custom/ScrollingSurface").
void registerBehaviourShaders(host::World& world);

}  // namespace content
