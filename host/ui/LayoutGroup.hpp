#pragma once

#include <vector>

#include "core/Vec2.hpp"
#include "host/core/Component.hpp"
#include "host/render/GuiStyle.hpp"
#include "host/ui/RectTransform.hpp"

namespace host::ui {

// Inner margins of a layout, in canvas units.
struct Padding {
  float left = 0.f;
  float right = 0.f;
  float top = 0.f;
  float bottom = 0.f;
};

// Places the children of its object, in order: each active child with a
// rectangle that does not lie over its siblings by design. The canvas layout
// arranges every group every frame, parents before children.
class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0.f;
  // Where the children's block sits in the group's rectangle.
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Sets the children's anchors, positions and sizes inside `area`, the group's own rectangle.
  virtual void arrange(const CanvasRect& area) const = 0;
  // The size the children take with the padding, in canvas units.
  virtual core::Vec2 preferredSize() const = 0;

 protected:
  std::vector<RectTransform*> laidOutChildren() const;
  // Puts `child` at `x`, `y` (from its parent's top-left, y down) at `size`.
  static void place(RectTransform& child, float x, float y, core::Vec2 size);
  // How far the block of `size` is moved right and down in the padded `area` by the alignment.
  core::Vec2 alignmentOffset(const CanvasRect& area, core::Vec2 size) const;
};

}  // namespace host::ui
