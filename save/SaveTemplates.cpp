#include "save/SaveTemplates.hpp"

#include "host/GameObject.hpp"
#include "host/Templates.hpp"
#include "host/World.hpp"
#include "save/TLK2_Loader.hpp"
#include "save/TLK2_ValueTransitor.hpp"

namespace tlk2 {

void registerTemplates(host::Templates& templates) {
  templates.add("TLK2_ValueTransitor", [](host::World& world) -> host::GameObject& {
    host::GameObject& carrier = world.createObject("TLK2_ValueTransitor");
    carrier.addComponent<TLK2_ValueTransitor>();
    return carrier;
  });
  templates.add(TLK2_Loader::kTemplateName, [](host::World& world) -> host::GameObject& {
    host::GameObject& loader = world.createObject(TLK2_Loader::kTemplateName);
    loader.addComponent<TLK2_Loader>();
    return loader;
  });
}

}  // namespace tlk2
