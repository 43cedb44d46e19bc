#include "save/SaveTemplates.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/Templates.hpp"
#include "host/core/World.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/Text.hpp"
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
  templates.add(kValueCellTemplate, [](host::World& world) -> host::GameObject& {
    host::GameObject& row = world.createObject(kValueCellTemplate);
    row.addComponent<host::ui::RectTransform>().setSize(300.f, 30.f);
    for (const char* cell : {"typeRes", "idRes", "valueRes"}) {
      host::GameObject& child = world.createObject(cell, &row);
      child.addComponent<host::ui::RectTransform>().setSize(100.f, 30.f);
      child.addComponent<host::ui::Text>();
    }
    return row;
  });
}

}  // namespace tlk2
