#pragma once

#include <string>

#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "save/game/TLK2_CG_MainMenu_Manager.hpp"

namespace content {

// Writes what the player of the example game sees in its menu to the log:
// the settings shown and the slots listed when the menu opens, the slot name
// typed and the slot row chosen.
class CompleteGameMenuTimeline : public host::Component {
 public:
  host::Ref<tlk2::TLK2_CG_MainMenu_Manager> menu;

  void start() override;
  void update() override;

 private:
  host::Routine describeMenuOnceListed();

  host::Ref<host::GameObject> chosen_;
};

}  // namespace content
