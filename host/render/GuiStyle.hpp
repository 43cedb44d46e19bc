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

// How the immediate-mode GUI draws a label. A font size of 0 is the font's own size.
struct GuiStyle {
  TextAnchor alignment = TextAnchor::UpperLeft;
  int fontSize = 0;
  core::RgbaF textColor = core::RgbaF::white();

  friend bool operator==(const GuiStyle&, const GuiStyle&) = default;
};

}  // namespace host
