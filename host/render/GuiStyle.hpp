#pragma once

#include "core/RgbaF.hpp"

namespace host {

// Where text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// How far across its rectangle an anchor places what it anchors: 0 left, 0.5 centre, 1 right.
constexpr float horizontalShare(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) / 2.f; }
// ... and down it: 0 top, 0.5 middle, 1 bottom.
constexpr float verticalShare(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) / 2.f; }

// How the immediate-mode GUI draws a label. A font size of 0 is the font's own size.
struct GuiStyle {
  TextAnchor alignment = TextAnchor::UpperLeft;
  int fontSize = 0;
  core::RgbaF textColor = core::RgbaF::white();

  friend bool operator==(const GuiStyle&, const GuiStyle&) = default;
};

}  // namespace host
