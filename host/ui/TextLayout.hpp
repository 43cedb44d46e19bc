#pragma once

#include <string_view>
#include <vector>

#include "core/RgbaF.hpp"
#include "host/render/GuiStyle.hpp"
#include "host/render/Rect.hpp"

namespace host {
class Texture;
}

namespace host::ui {

class Font;

// How a text sits in its rectangle.
struct TextStyle {
  int fontSize = 14;                            // canvas units per em
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;                             // long lines break between words
  bool clip = true;                             // nothing outside the rectangle shows; false lets it run
  bool bestFit = false;                         // the largest size in [minSize, maxSize] that fits
  int minSize = 10;
  int maxSize = 40;
  float lineSpacing = 1.f;
  bool richText = true;                         // <color=#rrggbb[aa]> .. </color> colour a run
};

// One glyph quad: where on the screen (pixels, top-left, y down) and which part of the atlas.
struct PlacedGlyph {
  Rect screen;
  Rect uv;
  core::RgbaF colour;
};

// A text laid out in a rectangle of the screen.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  const Texture* atlas = nullptr;
  int fontSize = 0;     // the size used, in canvas units (best fit picks it)
  float width = 0.f;    // the widest line, in pixels
  float height = 0.f;   // from the first line's top to the last one's bottom, in pixels
  bool fits = true;     // width and height within the rectangle
};

// Lays out `text` in `box` (screen pixels) at `scale` pixels per canvas unit:
// newlines start a line, wrapping breaks at spaces, lines are placed by the
// alignment; a word longer than the box runs past it (and the text no longer fits).
TextLayout layOutText(Font& font, std::string_view text, const Rect& box, const TextStyle& style, float scale,
                      const core::RgbaF& colour);

// The size the text takes unwrapped (or wrapped at `maxWidth` pixels when
// positive), in pixels at `scale`.
struct TextExtent {
  float width;
  float height;
};
TextExtent measureText(const Font& font, std::string_view text, const TextStyle& style, float scale,
                       float maxWidth = 0.f);

}  // namespace host::ui
