/*
 * Shared helpers for layout groups: choosing the children to place, positioning one, and aligning
 * the whole block.
 */
#include "host/ui/LayoutGroup.hpp"

#include "host/core/GameObject.hpp"

namespace host::ui {

std::vector<RectTransform*> LayoutGroup::laidOutChildren() const {
  std::vector<RectTransform*> children;
  for (GameObject* child : gameObject().children()) {
    if (!child->activeInHierarchy()) continue;
    RectTransform* place = child->getComponent<RectTransform>();
    if (place != nullptr && !place->overlapsSiblings) children.push_back(place);
  }
  return children;
}

void LayoutGroup::place(RectTransform& child, float x, float y, core::Vec2 size) {
  // Both anchors go to the parent's top-left corner, so sizeDelta is the actual size.
  child.anchorMin = child.anchorMax = {0.f, 1.f};
  child.sizeDelta = size;
  // Canvas y points up, hence the minus. A 100 by 40 child with a centred pivot, put at 10, 20,
  // gets position 60, -40.
  child.anchoredPosition = {x + child.pivot.x * size.x, -(y + (1.f - child.pivot.y) * size.y)};
}

core::Vec2 LayoutGroup::alignmentOffset(const CanvasRect& area, core::Vec2 size) const {
  // Negative when the block is larger than the padded area.
  const float freeX = area.width - padding.left - padding.right - size.x;
  const float freeY = area.height - padding.top - padding.bottom - size.y;
  return {padding.left + freeX * horizontalShare(childAlignment), padding.top + freeY * verticalShare(childAlignment)};
}

}  // namespace host::ui
