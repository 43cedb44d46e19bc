/*
 * Runs a countdown from the moment the component is enabled and calls Trigger when it ends. The
 * routine's handle is kept in ienum, so ResetClock and onDisable can stop a countdown that is
 * still pending.
 */
#include "narration/TimerNarrationTrigger.hpp"

namespace Voxtale {

host::Routine TimerNarrationTrigger::CountDown(float seconds) {
  co_await host::seconds(seconds);
  Trigger();
}

void TimerNarrationTrigger::Reset() {
  if (time <= 0.f) {
    Trigger();
    return;
  }
  ienum = startRoutine(CountDown(time));
}

void TimerNarrationTrigger::ResetClock() {
  // Without this stop the earlier countdown would keep running and fire as well.
  stopRoutine(ienum);
  ienum = startRoutine(CountDown(time));
}

void TimerNarrationTrigger::onEnable() { ResetClock(); }

void TimerNarrationTrigger::onDisable() {
  stopRoutine(ienum);
  Disabled();
}

const host::Operations& TimerNarrationTrigger::operations() const {
  static const host::OperationTable<TimerNarrationTrigger> table{
      {{"ResetClock", &TimerNarrationTrigger::ResetClock}}, &NarrationTrigger::operations()};
  return table;
}

}  // namespace Voxtale
