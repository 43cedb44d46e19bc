#pragma once

#include <vector>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "narration/NarrationTrigger.hpp"

namespace Voxtale {

// Brings the keys out once the awaited narration trigger has reacted (is
// disabled or gone).
class KeyEnabler : public host::Component {
 public:
  host::Ref<NarrationTrigger> waitingOn;
  std::vector<host::Ref<host::GameObject>> keysToEnable;

  void update() override;
};

}  // namespace Voxtale
