#pragma once

#include "core/Event.hpp"
#include "host/core/Component.hpp"
#include "narration/CountEventArgs.hpp"

namespace Voxtale {

// A count change; its handlers receive (sender = the count element, the new count).
using CountEvent = core::Event<CountEventArgs>;
using CountEventHandler = CountEvent::Handler;

// A number that game code raises or lowers; every change is announced.
class NarrationCountElement : public host::Component {
 public:
  CountEvent CountChanged;
  float initialCount = 0.f;
  float count = 0.f;

  void Increment(float by);
  void Decrement(float by);

  void start() override { count = initialCount; }

 private:
  void Announce() { CountChanged.raise(this, CountEventArgs(count)); }
};

}  // namespace Voxtale
