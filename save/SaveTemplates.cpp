/*
 * Hands the template registry three builders, each of which creates its object in the world passed
 * to it, adds the components and returns the object. The builders capture nothing, so they depend
 * on no local state of the registration.
 */
#include "save/SaveTemplates.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/Templates.hpp"
#include "host/core/World.hpp"
#include "host/ui/ListLayout.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/Text.hpp"
#include "save/TLK2_Loader.hpp"
#include "save/TLK2_ValueTransitor.hpp"

namespace tlk2 {
namespace {

// The row's width is derived from the cell width, so a change here resizes the row and its cells
// together.
constexpr float kCellWidth = 250.f;
constexpr float kCellHeight = 40.f;
constexpr int kCellFontSize = 24;

}  // namespace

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
    // A row of three cells side by side: the value's type, its name and the value.
    host::GameObject& row = world.createObject(kValueCellTemplate);
    // Three cells of 250 make the row 750 wide and 40 high.
    row.addComponent<host::ui::RectTransform>().setSize(kCellWidth * 3.f, kCellHeight);
    row.addComponent<host::ui::ListLayout>().direction = host::ui::ListLayout::Direction::Horizontal;
    // The cells become children of the row in this order. Their names are part of the template's
    // contract, so renaming one breaks a lookup by name.
    for (const char* cell : {"typeRes", "idRes", "valueRes"}) {
      host::GameObject& child = world.createObject(cell, &row);
      child.addComponent<host::ui::RectTransform>().setSize(kCellWidth, kCellHeight);
      auto& text = child.addComponent<host::ui::Text>();
      text.setFontSize(kCellFontSize);
      text.style.alignment = host::TextAnchor::MiddleLeft;
      // A long value stays on one line, since the cell's height is fixed.
      text.style.wrap = false;
    }
    return row;
  });
}

}  // namespace tlk2
