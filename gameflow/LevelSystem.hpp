#pragma once

#include <string_view>

#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Button.hpp"

namespace gameflow {

// Unlocks up to eight level buttons from the prefs keys "l1" .. "l8": button
// N becomes interactable once level N has been reached (its key is 1 or more).
// Level 1 is always reached. Buttons are never locked again here.
class LevelSystem : public host::Component {
 public:
  int var = 0;  // the value last read for "l2"
  host::Ref<host::ui::Button> btn1;
  host::Ref<host::ui::Button> btn2;
  host::Ref<host::ui::Button> btn3;
  host::Ref<host::ui::Button> btn4;
  host::Ref<host::ui::Button> btn5;
  host::Ref<host::ui::Button> btn6;
  host::Ref<host::ui::Button> btn7;
  host::Ref<host::ui::Button> btn8;

  void update() override;

 private:
  // Makes the button interactable when the key reads 1 or more; answers whether it did.
  bool unlockIfReached(std::string_view key, const host::Ref<host::ui::Button>& button) const;
  static bool reached(int value) { return value >= 1; }
};

}  // namespace gameflow
