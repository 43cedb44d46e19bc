#include "content/Catalogue.hpp"

#include "content/HostDemoScene.hpp"
#include "host/World.hpp"

namespace content {

void registerAll(host::World& world) { registerHostDemo(world); }

}  // namespace content
