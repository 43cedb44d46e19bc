/*
 * Turns fills, borders, pictures and glyphs into tinted quads, appended in call order so that
 * later ones lie on top. They all pass through add(), which applies the current alpha and clip and
 * drops what cannot show. pushClip stores each clip already cut to the one around it, so add()
 * needs to look at the top of the stack only.
 */
#include "host/ui/UiPainter.hpp"

#include <algorithm>
#include <utility>

#include "host/ui/Font.hpp"

namespace host::ui {

Rect intersection(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that merely touch count as apart.
  if (right <= left || bottom <= top) return {left, top, 0.f, 0.f};
  return {left, top, right - left, bottom - top};
}

bool contains(const Rect& rect, float x, float y) {
  // The right and bottom edges are outside, so a point on the edge shared by two neighbours
  // belongs to one of them.
  return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

void UiPainter::add(UiQuad quad) {
  quad.colour.a *= alpha_;
  if (quad.colour.a <= 0.f || quad.screen.width <= 0.f || quad.screen.height <= 0.f) return;
  // Width 0 means unclipped in a quad, so one with an empty overlap must not reach the list: it
  // would be drawn whole.
  quad.clip = clip();
  // Inside a clip that shuts everything out nothing is drawn.
  if (!clips_.empty() && (quad.clip.width <= 0.f || quad.clip.height <= 0.f)) return;
  list_.quads.push_back(quad);
}

void UiPainter::fill(const Rect& rect, const core::RgbaF& colour) { add({rect, {0.f, 0.f, 1.f, 1.f}, nullptr, colour, {}}); }

void UiPainter::outline(const Rect& rect, float thickness, const core::RgbaF& colour) {
  // At least one pixel and at most half the shorter side: thickness 2 at scale 1.5 gives 3, but a
  // rectangle 4 pixels high limits it to 2.
  const float t = std::min({std::max(1.f, thickness * scale_), rect.width / 2.f, rect.height / 2.f});
  fill({rect.x, rect.y, rect.width, t}, colour);
  fill({rect.x, rect.y + rect.height - t, rect.width, t}, colour);
  // The sides fit between the top and bottom strips, so a translucent colour is not blended twice
  // in the corners.
  fill({rect.x, rect.y + t, t, rect.height - 2.f * t}, colour);
  fill({rect.x + rect.width - t, rect.y + t, t, rect.height - 2.f * t}, colour);
}

void UiPainter::picture(const Rect& rect, const Texture& texture, const Rect& uv, const core::RgbaF& tint) {
  add({rect, uv, &texture, tint, {}});
}

TextLayout UiPainter::text(const Rect& rect, std::string_view text, const TextStyle& style,
                           const core::RgbaF& colour) {
  TextLayout layout = layOutText(font_, text, rect, style, scale_, colour);
  if (style.clip) pushClip(rect);
  for (const PlacedGlyph& glyph : layout.glyphs) add({glyph.screen, glyph.uv, layout.atlas, glyph.colour, {}});
  if (style.clip) popClip();
  return layout;
}

TextLayout UiPainter::measure(const Rect& rect, std::string_view text, const TextStyle& style) const {
  return layOutText(font_, text, rect, style, scale_, core::RgbaF::white());
}

void UiPainter::pushClip(const Rect& rect) { clips_.push_back(clips_.empty() ? rect : intersection(clips_.back(), rect)); }

void UiPainter::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace host::ui
