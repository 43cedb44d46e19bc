#pragma once

#include "host/core/Component.hpp"

namespace tlk2 {

// The trigger volume between the two worlds. The player's body passing in
// saves this world as its map and the slot's values, then opens the other
// world: its saved map when there is one, else its scene as designed.
class TLK2_CG_Game_Portal : public host::Component {
 public:
  void onTriggerEnter(host::Collider& other) override;
};

}  // namespace tlk2
