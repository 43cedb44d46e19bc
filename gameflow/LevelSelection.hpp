#pragma once

#include <vector>

#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Button.hpp"

namespace gameflow {

// Locks, once before the first frame, the level buttons beyond the level
// reached: the prefs key "levelAt" counts levels so that the first one is 2.
class LevelSelection : public host::Component {
 public:
  std::vector<host::Ref<host::ui::Button>> lvlButtons;  // in level order

  void start() override;
};

}  // namespace gameflow
