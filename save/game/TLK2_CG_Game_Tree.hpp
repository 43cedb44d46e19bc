#pragma once

#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"

namespace tlk2 {

class TLK2_CG_Player;

// The part of a tree or rock that the player's axe hits. Its parent is the
// whole object, named uniquely in its scene; the map value (parent's name +
// "_Destroyed") keeps it gone once it has been felled or broken.
class TLK2_CG_Game_Tree : public host::Component {
 public:
  bool isTree = true;
  float life = 0.f;
  // Who hit it last; receives the seeds a felled tree leaves.
  host::Ref<TLK2_CG_Player> player;

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  std::string destroyedValueName() const;
  void giveSeeds(TLK2_CG_Player& receiver);
};

}  // namespace tlk2
