#pragma once

#include <cstdint>

#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Text.hpp"
#include "narration/NarrationCountElement.hpp"
#include "narration/TimerNarrationTrigger.hpp"

namespace Voxtale {

// Counts the boxes found and shows "<count> of <total> found". Each box found
// raises the narration count element and restarts the bored timer's countdown
// while that timer runs (enabled on an active object: not while its scene ends).
// The first counter created is the single instance; a second one disables itself.
class BoxCounter : public host::Component {
 public:
  host::Ref<host::ui::Text> display;
  std::int32_t totalBoxes = 0;
  std::int32_t count = 0;
  host::Ref<NarrationCountElement> countElem;
  host::Ref<TimerNarrationTrigger> boredTrig;

  // The registered counter (none when none is, or once it is destroyed).
  static BoxCounter* instance();

  void BoxCollected();

  void awake() override;
  void start() override;

  const host::Operations& operations() const override;

 private:
  void ShowCount();
};

}  // namespace Voxtale
