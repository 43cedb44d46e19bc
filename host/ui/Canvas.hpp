#pragma once

#include "core/Vec2.hpp"
#include "host/core/Component.hpp"
#include "host/ui/RectTransform.hpp"

namespace host {
class World;
}

namespace host::ui {

// The root of a user interface drawn over the screen. Its scaler says how many
// screen pixels a canvas unit covers: a constant factor, or the screen's size
// against a reference resolution, matching its width (0), its height (1) or a
// blend between the two. Canvases are drawn by sorting order, lowest first; a
// canvas inside another one that overrides the sorting is drawn on its own
// layer at its own order (a dropdown's open list lies over everything).
class Canvas : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.f;                       // constant pixel size
  core::Vec2 referenceResolution{1920.f, 1080.f};  // scale with screen size
  float matchWidthOrHeight = 0.f;                // 0 width .. 1 height, clamped
  int sortingOrder = 0;
  bool overrideSorting = false;

  // Screen pixels per canvas unit on a screen of that size.
  float scaleFor(float screenWidth, float screenHeight) const;
  // ... on the world's screen.
  float scale() const;
  // The canvas's own rectangle: the screen in canvas units.
  CanvasRect rect() const;

  // The world's screen in pixels, lower-left at the origin.
  static CanvasRect screenRect(World& world);
};

}  // namespace host::ui
