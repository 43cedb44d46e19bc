/*
 * Computes a grid from the number of laid-out children and the columns per row. Measuring and
 * arranging share the same column and block calculations, so the preferred size matches what is
 * placed for the same width.
 */
#include "host/ui/GridLayout.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/GameObject.hpp"

namespace host::ui {

int GridLayout::columnsIn(float width) const {
  if (columns > 0) return columns;
  const float inner = width - padding.left - padding.right;
  // Each cell brings one gap except the last, hence the added spacing: 320 inside with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. The small term keeps an exact fit from rounding down
  // to 2.
  return std::max(1, static_cast<int>(std::floor((inner + spacing) / (cellSize.x + spacing) + 1e-4f)));
}

core::Vec2 GridLayout::blockSize(int count, int perRow) const {
  // Without this an empty grid would count -1 gaps.
  if (count == 0) return {0.f, 0.f};
  const int across = std::min(count, perRow);
  // Rounds up, so 7 children at 3 a row take 3 rows.
  const int rows = (count + perRow - 1) / perRow;
  return {static_cast<float>(across) * cellSize.x + static_cast<float>(across - 1) * spacing,
          static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing};
}

core::Vec2 GridLayout::preferredSize() const {
  const int count = static_cast<int>(laidOutChildren().size());
  const core::Vec2 block = blockSize(count, columnsIn(rectOf(gameObject()).width));
  return {block.x + padding.left + padding.right, block.y + padding.top + padding.bottom};
}

void GridLayout::arrange(const CanvasRect& area) const {
  const auto children = laidOutChildren();
  const int perRow = columnsIn(area.width);
  const core::Vec2 offset = alignmentOffset(area, blockSize(static_cast<int>(children.size()), perRow));
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto column = static_cast<float>(static_cast<int>(i) % perRow);
    const auto row = static_cast<float>(static_cast<int>(i) / perRow);
    place(*children[i], offset.x + column * (cellSize.x + spacing), offset.y + row * (cellSize.y + spacing), cellSize);
  }
}

}  // namespace host::ui
