#pragma once

#include "narration/NarrationTrigger.hpp"

namespace Voxtale {

// Fires every time it is enabled.
class OnEnableNarrationTrigger : public NarrationTrigger {
 public:
  void onEnable() override { Trigger(); }
};

}  // namespace Voxtale
