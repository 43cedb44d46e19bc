#pragma once

namespace host {
class World;
}

namespace content {

// "HostDemo" and "HostDemoEnd": a small pair of scenes that shows the host at
// work (a routine, a delayed call by name, an object that survives a scene load).
void registerHostDemo(host::World& world);

}  // namespace content
