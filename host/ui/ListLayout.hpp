#pragma once

#include "host/ui/LayoutGroup.hpp"

namespace host::ui {

// Puts the children one after another, top to bottom (vertical) or left to
// right (horizontal), `spacing` apart, each at its own size along the list;
// across it each keeps its size, or takes the whole padded width (height)
// with `stretchAcross`.
class ListLayout : public LayoutGroup {
 public:
  enum class Direction { Vertical, Horizontal };

  Direction direction = Direction::Vertical;
  bool stretchAcross = false;

  void arrange(const CanvasRect& area) const override;
  core::Vec2 preferredSize() const override;
};

}  // namespace host::ui
