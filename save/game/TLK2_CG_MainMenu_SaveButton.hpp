#pragma once

#include "host/core/Component.hpp"

namespace tlk2 {

// On a slot row of the main menu: choosing the row makes it the menu's selected save.
class TLK2_CG_MainMenu_SaveButton : public host::Component {
 public:
  static constexpr const char* kMenuManagerPath = "Main Menu Manager";
  static constexpr const char* kCanvasName = "Canvas";

  void selectSave();

  const host::Operations& operations() const override;
};

}  // namespace tlk2
