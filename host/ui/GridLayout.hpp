#pragma once

#include "host/ui/LayoutGroup.hpp"

namespace host::ui {

// Puts the children in cells of one size, row by row from the top-left,
// `spacing` apart on both axes: `columns` a row, or as many as fit the padded
// width when 0. The block of cells sits in the rectangle by the alignment.
class GridLayout : public LayoutGroup {
 public:
  core::Vec2 cellSize{100.f, 100.f};
  int columns = 0;

  void arrange(const CanvasRect& area) const override;
  core::Vec2 preferredSize() const override;

 private:
  int columnsIn(float width) const;
  // The cells' block of `count` children, `perRow` a row.
  core::Vec2 blockSize(int count, int perRow) const;
};

}  // namespace host::ui
