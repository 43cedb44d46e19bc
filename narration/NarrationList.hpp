#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/core/Component.hpp"
#include "narration/Narration.hpp"

namespace Voxtale {

// Hands out its narrations in order, in a loop or at random, one per Play(),
// and switches itself off (or destroys itself) when it runs out.
class NarrationList : public host::Component {
 public:
  enum class OnFinish : std::int32_t {
    Disable = 0,            // disable the list component
    Destroy = 1,            // destroy the list component
    DestroyGameObject = 2,  // destroy the list's object
    DisableGameObject = 3,  // deactivate the list's object
    Nothing = 4,
  };

  OnFinish whenEndReached = OnFinish::Disable;
  bool loopNarrations = false;
  bool shuffle = false;
  std::vector<std::shared_ptr<Narration>> narrations;
  std::int32_t next = 0;
  NarrationPtr curNar;

  // Offers the prepared narration to the manager and prepares the following
  // one; true when accepted, or when nothing was left to offer. Without a
  // registered manager nothing is offered, the answer is false and the
  // prepared narration stays for the next Play().
  bool Play();

  void awake() override;

 private:
  void PrepNextNarration();
  void EndReached();
};

}  // namespace Voxtale
