/*
 * Keeps one narration prepared in curNar, so Play() offers what awake() or the previous call chose
 * and then prepares the following one. Running out is therefore noticed while preparing. As a
 * result, EndReached() runs in the same call that offers the last entry of an unlooped, unshuffled
 * list.
 */
#include "narration/NarrationList.hpp"

#include "core/InvariantText.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/platform/Random.hpp"
#include "narration/NarrationManager.hpp"

namespace Voxtale {

bool NarrationList::Play() {
  if (!curNar) {
    PrepNextNarration();
    return true;
  }
  NarrationManager* manager = NarrationManager::instance();
  if (manager == nullptr) return false;
  const bool accepted = manager->PlayNarration(curNar);
  // A refused narration is passed over too: its turn is used up.
  PrepNextNarration();
  return accepted;
}

void NarrationList::PrepNextNarration() {
  const auto count = static_cast<std::int32_t>(narrations.size());
  if (count == 0) {
    curNar = nullptr;
    EndReached();
    return;
  }
  if (shuffle) {
    // Rounding halves to even draws the first and the last entries half as often as the others.
    const float drawn = world().random().value() * static_cast<float>(count - 1);
    // With 4 entries, a random value of 0.5 draws 1.5, which rounds to index 2.
    curNar = narrations[static_cast<std::size_t>(core::roundHalfToEven(drawn))];
    return;
  }
  if (next >= count) {
    if (!loopNarrations) {
      curNar = nullptr;
      EndReached();
      return;
    }
    next %= count;
  }
  // Here next is a valid index: it was below count already or was wrapped, so that next == count
  // becomes 0.
  curNar = narrations[static_cast<std::size_t>(next)];
  ++next;
}

void NarrationList::EndReached() {
  switch (whenEndReached) {
    case OnFinish::Disable:
      setEnabled(false);
      break;
    case OnFinish::Destroy:
      world().destroy(*this);
      break;
    case OnFinish::DestroyGameObject:
      world().destroy(gameObject());
      break;
    case OnFinish::DisableGameObject:
      gameObject().setActive(false);
      break;
    case OnFinish::Nothing:
      break;
  }
}

void NarrationList::awake() {
  next = 0;
  PrepNextNarration();
}

}  // namespace Voxtale
