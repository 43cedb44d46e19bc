#pragma once

#include <vector>

#include "core/RgbaF.hpp"
#include "host/render/Rect.hpp"

namespace host {
class Texture;
}

namespace host::ui {

// One tinted, optionally textured rectangle of the user interface. Positions are
// screen pixels counted from the top-left corner, y down (the rows of the picture),
// so a front end draws a quad without converting it.
struct UiQuad {
  Rect screen;                                // where it is drawn
  Rect uv{0.f, 0.f, 1.f, 1.f};                // the part of the texture shown, 0..1 from its top-left
  const Texture* texture = nullptr;           // nullptr: the quad is the plain colour
  core::RgbaF colour = core::RgbaF::white();  // multiplies the texels (alpha included)
  Rect clip;                                  // nothing outside it is drawn; width 0: unclipped
};

// What the user interface and the immediate-mode GUI draw in one frame, back to
// front. Glyphs are quads on a font atlas texture like any other picture.
struct UiDrawList {
  std::vector<UiQuad> quads;

  void clear() { quads.clear(); }
};

}  // namespace host::ui
