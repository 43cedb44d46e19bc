/*
 * Sizes a run of children and positions them one after another inside the padded area. arrange()
 * takes its block from preferredSize() and strips the padding again, so both have to count the
 * same children and the same gaps. Neither method keeps anything between calls.
 */
#include "host/ui/ListLayout.hpp"

#include <algorithm>

namespace host::ui {
namespace {

// The children's block: its length along the list and its breadth across it.
struct Block {
  float along = 0.f;
  float across = 0.f;
};

}  // namespace

core::Vec2 ListLayout::preferredSize() const {
  const bool vertical = direction == Direction::Vertical;
  Block block;
  const auto children = laidOutChildren();
  for (const RectTransform* child : children) {
    block.along += vertical ? child->sizeDelta.y : child->sizeDelta.x;
    block.across = std::max(block.across, vertical ? child->sizeDelta.x : child->sizeDelta.y);
  }
  // Gaps lie only between children, so three children with a spacing of 4 add 8. The check also
  // keeps an empty list from subtracting 1 from an unsigned 0.
  if (children.size() > 1) block.along += spacing * static_cast<float>(children.size() - 1);
  const core::Vec2 inner = vertical ? core::Vec2{block.across, block.along} : core::Vec2{block.along, block.across};
  return {inner.x + padding.left + padding.right, inner.y + padding.top + padding.bottom};
}

void ListLayout::arrange(const CanvasRect& area) const {
  const bool vertical = direction == Direction::Vertical;
  const float innerWidth = area.width - padding.left - padding.right;
  const float innerHeight = area.height - padding.top - padding.bottom;
  const core::Vec2 wanted = preferredSize();
  const core::Vec2 block{wanted.x - padding.left - padding.right, wanted.y - padding.top - padding.bottom};
  const core::Vec2 offset = alignmentOffset(area, block);
  float along = vertical ? offset.y : offset.x;
  for (RectTransform* child : laidOutChildren()) {
    core::Vec2 size = child->sizeDelta;
    if (stretchAcross) (vertical ? size.x : size.y) = vertical ? innerWidth : innerHeight;
    if (vertical) {
      // The block's offset is used along the list only. Across it each child is aligned on its
      // own, and a stretched child leaves no spare width for the share to divide.
      const float x = padding.left + (innerWidth - size.x) * horizontalShare(childAlignment);
      place(*child, x, along, size);
      along += size.y + spacing;
    } else {
      const float y = padding.top + (innerHeight - size.y) * verticalShare(childAlignment);
      place(*child, along, y, size);
      along += size.x + spacing;
    }
  }
}

}  // namespace host::ui
