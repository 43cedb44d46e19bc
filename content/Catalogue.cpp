#include "content/Catalogue.hpp"

#include "content/HostDemoScene.hpp"
#include "host/World.hpp"
#include "save/SaveTemplates.hpp"

namespace content {

void registerAll(host::World& world) {
  registerHostDemo(world);
  tlk2::registerTemplates(world.templates());
}

}  // namespace content
