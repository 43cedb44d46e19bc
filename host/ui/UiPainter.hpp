#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/RgbaF.hpp"
#include "host/render/Rect.hpp"
#include "host/ui/TextLayout.hpp"
#include "host/ui/UiDrawList.hpp"

namespace host {
class Texture;
}

namespace host::ui {

class Font;

// What a widget draws itself with: plain and textured rectangles and texts in
// screen pixels (top-left, y down), into a draw list, clipped to the clip
// rectangles around it and faded by the alpha of the groups above it.
class UiPainter {
 public:
  UiPainter(UiDrawList& list, Font& font) : list_(list), font_(font) {}

  // Screen pixels per canvas unit of the canvas being drawn: widgets size their borders by it.
  float scale() const { return scale_; }
  void setScale(float scale) { scale_ = scale; }
  // Multiplies the alpha of everything drawn.
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha; }

  void fill(const Rect& rect, const core::RgbaF& colour);
  // A border `thickness` canvas units wide inside the rectangle.
  void outline(const Rect& rect, float thickness, const core::RgbaF& colour);
  // `uv` is the part of the texture shown, 0..1 from its top-left.
  void picture(const Rect& rect, const Texture& texture, const Rect& uv, const core::RgbaF& tint);
  // Lays the text out in `rect` and draws it; answers the layout.
  TextLayout text(const Rect& rect, std::string_view text, const TextStyle& style, const core::RgbaF& colour);
  // Lays the text out without drawing it.
  TextLayout measure(const Rect& rect, std::string_view text, const TextStyle& style) const;

  // Nothing drawn until the matching popClip shows outside `rect` (nor outside the clips around it).
  void pushClip(const Rect& rect);
  void popClip();
  // The clip in force; width 0 when there is none.
  Rect clip() const { return clips_.empty() ? Rect{} : clips_.back(); }
  // Takes the clips away (a layer drawn over everything) and gives them back.
  std::vector<Rect> takeClips() { return std::exchange(clips_, {}); }
  void restoreClips(std::vector<Rect> clips) { clips_ = std::move(clips); }

 private:
  void add(UiQuad quad);

  UiDrawList& list_;
  Font& font_;
  float scale_ = 1.f;
  float alpha_ = 1.f;
  std::vector<Rect> clips_;
};

// The overlap of two rectangles; width and height 0 when they do not meet.
Rect intersection(const Rect& a, const Rect& b);
bool contains(const Rect& rect, float x, float y);

}  // namespace host::ui
