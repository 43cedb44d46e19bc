#pragma once

#include <cstdint>

#include "host/core/Ref.hpp"

namespace Voxtale {

class NarrationTrigger;

// One locked step of a narration chain: the trigger it enables, and which
// event of the trigger before it unlocks it.
struct ChainLink {
  enum class UnlockOn : std::int32_t { Destroy = 0, Disable = 1 };

  UnlockOn unlockOn = UnlockOn::Disable;
  host::Ref<NarrationTrigger> toUnlock;
};

}  // namespace Voxtale
