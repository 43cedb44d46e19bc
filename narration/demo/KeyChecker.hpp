#pragma once

#include <vector>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "narration/NarrationTrigger.hpp"

namespace Voxtale {

class BoxCounter;

// A key that unlocks when the player comes within `prox` of it after every
// box has been found: it enables its components to unlock, silences the
// bored narration's object and deactivates its own object.
class KeyChecker : public host::Component {
 public:
  host::Ref<host::GameObject> player;  // the object named "Player", found before the first frame
  host::Ref<BoxCounter> counter;
  float prox = 0.f;
  std::vector<host::Ref<host::Component>> enableOnUnlock;
  host::Ref<NarrationTrigger> bored;

  void start() override;
  void update() override;

 private:
  bool Unlocks() const;
};

}  // namespace Voxtale
