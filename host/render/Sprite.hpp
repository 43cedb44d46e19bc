#pragma once

#include <memory>
#include <string_view>

#include "core/Vec2.hpp"
#include "host/render/Rect.hpp"
#include "host/render/Texture.hpp"

namespace host {

// A picture made from a rectangle of a texture: its pixels, x and y of its
// top-left corner counted from the texture's top-left, as the texture stores
// them. Its pivot, the point that stands at its object's position, is a
// fraction of the rectangle from its bottom-left corner as it stands in the
// world (0.5, 0.5 is its centre). In a scene, `pixelsPerUnit` of its pixels
// make one world unit.
class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.f;

  Sprite(std::shared_ptr<const Texture> texture, Rect rect, core::Vec2 pivot,
         float pixelsPerUnit = kDefaultPixelsPerUnit);

  // A sprite of the whole image decoded from PNG or JPEG bytes, pivot at the
  // centre. The texture starts at 1 by 1 and takes the image's size; bytes that
  // do not decode leave it at that size.
  static std::shared_ptr<Sprite> fromImageBytes(std::string_view bytes);

  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  const core::Vec2& pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  std::shared_ptr<const Texture> texture_;
  Rect rect_;
  core::Vec2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace host
