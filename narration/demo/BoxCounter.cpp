/*
 * Keeps the tally of found boxes and passes each find on to the display, the count element and the
 * bored timer. The counter shared through instance is registered in awake, and start zeroes the
 * tally before showing it.
 */
#include "narration/demo/BoxCounter.hpp"

#include <string>

#include "host/core/StaticState.hpp"

namespace Voxtale {

namespace {

host::Ref<BoxCounter>& registered() {
  static host::Ref<BoxCounter> counter;
  static const host::StaticReset reset(counter);
  return counter;
}

}  // namespace

BoxCounter* BoxCounter::instance() { return registered().get(); }

void BoxCounter::awake() {
  if (!registered()) {
    registered() = this;
  } else {
    setEnabled(false);
  }
}

void BoxCounter::start() {
  count = 0;
  ShowCount();
}

void BoxCounter::BoxCollected() {
  // ResetClock starts a countdown without checking the trigger's state, so a disabled timer must
  // be left out here.
  if (boredTrig && boredTrig->isActiveAndEnabled()) boredTrig->ResetClock();
  ++count;
  if (countElem) countElem->Increment(1.f);
  ShowCount();
}

void BoxCounter::ShowCount() {
  if (display) display->setText(std::to_string(count) + " of " + std::to_string(totalBoxes) + " found");
}

const host::Operations& BoxCounter::operations() const {
  static const host::OperationTable<BoxCounter> table{{{"BoxCollected", &BoxCounter::BoxCollected}}};
  return table;
}

}  // namespace Voxtale
