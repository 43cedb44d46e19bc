#pragma once

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "narration/NarrationTrigger.hpp"
#include "narration/demo/Elevator.hpp"

namespace Voxtale {

// The end sequence: once the final narration's trigger has destroyed itself,
// the prop boards the final lift, the lift is switched on and its blockers
// appear.
class TheEnd : public host::Component {
 public:
  host::Ref<Elevator> finalLift;
  host::Ref<NarrationTrigger> finalNarration;
  host::Ref<host::GameObject> finalLiftBlockers;
  host::Ref<host::GameObject> lobster;

  void update() override;
};

}  // namespace Voxtale
