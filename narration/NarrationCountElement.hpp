#pragma once

#include "core/Event.hpp"
#include "host/Component.hpp"
#include "narration/CountEventArgs.hpp"

namespace Voxtale {

// Handlers of a count change: (sender = the count element, the new count).
using CountEventHandler = core::Event<CountEventArgs>;

// A number that game code raises or lowers; every change is announced.
class NarrationCountElement : public host::Component {
 public:
  CountEventHandler CountChanged;
  float initialCount = 0.f;
  float count = 0.f;

  void Increment(float by);
  void Decrement(float by);

  void start() override { count = initialCount; }

 private:
  void Announce() { CountChanged.raise(this, CountEventArgs(count)); }
};

}  // namespace Voxtale
