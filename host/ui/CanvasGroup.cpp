/*
 * Answers whether an object may take input by climbing from the object itself to its root,
 * stopping at the first enabled group that refuses.
 */
#include "host/ui/CanvasGroup.hpp"

#include <algorithm>

#include "host/core/GameObject.hpp"

namespace host::ui {
namespace {

// Every enabled group on `object` and its ancestors answers `allows`.
template <typename Allows>
bool everyGroupAbove(const GameObject& object, Allows allows) {
  for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
    for (const CanvasGroup* group : at->getComponents<CanvasGroup>()) {
      // A nearer group cannot overrule a refusal further up. With no enabled group on the way, the
      // answer is yes.
      if (group->enabled() && !allows(*group)) return false;
    }
  }
  return true;
}

}  // namespace

void CanvasGroup::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

bool CanvasGroup::allowInteraction(const GameObject& object) {
  return everyGroupAbove(object, [](const CanvasGroup& group) { return group.interactable; });
}

bool CanvasGroup::allowRaycastHits(const GameObject& object) {
  return everyGroupAbove(object, [](const CanvasGroup& group) { return group.blocksRaycasts; });
}

}  // namespace host::ui
