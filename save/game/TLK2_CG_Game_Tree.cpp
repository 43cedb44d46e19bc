#include "save/game/TLK2_CG_Game_Tree.hpp"

#include <string>

#include "host/core/MissingReference.hpp"
#include "host/core/World.hpp"
#include "host/platform/Random.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/Tallykeep2.hpp"
#include "save/game/TLK2_CG_Player.hpp"

namespace tlk2 {

std::string TLK2_CG_Game_Tree::destroyedValueName() const {
  return gameObject().parent()->name() + "_Destroyed";
}

void TLK2_CG_Game_Tree::start() {
  host::GameObject* whole = gameObject().parent();
  if (!host::requireReferences(*this, "TLK2_CG_Game_Tree",
                               {{"whole tree or rock as its parent", whole != nullptr}}))
    return;
  if (TLK2::getBool(destroyedValueName())) world().destroy(*whole);
  life = isTree ? world().random().range(9.f, 13.f) : world().random().range(10.f, 40.f);
}

void TLK2_CG_Game_Tree::onDestroy() {
  // Scene loads destroy every tree too, after their manager may already be
  // gone; the mark only matters to a manager that is still there to save it.
  host::GameObject* whole = gameObject().parent();
  if (TLK2_Manager* manager = Tallykeep2::Manager(); manager != nullptr && whole != nullptr)
    manager->setBool(destroyedValueName(), true);
}

void TLK2_CG_Game_Tree::update() {
  if (life > 0.f) return;
  if (TLK2_CG_Player* receiver = player.get(); receiver != nullptr && isTree) giveSeeds(*receiver);
  world().destroy(*gameObject().parent());
  setEnabled(false);  // felled once: the parent goes at the end of this frame
}

void TLK2_CG_Game_Tree::giveSeeds(TLK2_CG_Player& receiver) {
  host::Random& random = world().random();
  receiver.TreeSeeds += random.range(0, 4);
  if (random.range(0, 100) <= 50) receiver.WheatSeeds += random.range(1, 3);
}

}  // namespace tlk2
