/*
 * Passes a click on a slot row to the main menu by looking the manager up on every call and
 * handing it this row's own object.
 */
#include "save/game/TLK2_CG_MainMenu_SaveButton.hpp"

#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "save/game/TLK2_CG_MainMenu_Manager.hpp"

namespace tlk2 {

const host::Operations& TLK2_CG_MainMenu_SaveButton::operations() const {
  static const host::OperationTable<TLK2_CG_MainMenu_SaveButton> table{{
      {"selectSave", &TLK2_CG_MainMenu_SaveButton::selectSave},
  }};
  return table;
}

void TLK2_CG_MainMenu_SaveButton::selectSave() {
  host::GameObject* canvas = world().find(kCanvasName);
  // Each lookup runs only if the one before succeeded, so a missing canvas, holder or component
  // ends in the same warning.
  host::GameObject* holder = canvas != nullptr ? canvas->findChild(kMenuManagerPath) : nullptr;
  auto* menu = holder != nullptr ? holder->getComponent<TLK2_CG_MainMenu_Manager>() : nullptr;
  if (menu == nullptr) {
    host::Log::warning("TLK2_CG_MainMenu_SaveButton on " + gameObject().name() +
                       " finds no TLK2_CG_MainMenu_Manager on \"Canvas/Main Menu Manager\"");
    return;
  }
  menu->selectSave(&gameObject());
}

}  // namespace tlk2
