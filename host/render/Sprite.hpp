#pragma once

#include <memory>
#include <string_view>

#include "core/Vec2.hpp"
#include "host/render/Rect.hpp"
#include "host/render/Texture.hpp"

namespace host {

// A picture made from a rectangle of a texture, with a pivot given as a
// fraction of the rectangle (0.5, 0.5 is its centre).
class Sprite {
 public:
  Sprite(std::shared_ptr<const Texture> texture, Rect rect, core::Vec2 pivot);

  // A sprite of the whole image decoded from PNG or JPEG bytes, pivot at the
  // centre. The texture starts at 1 by 1 and takes the image's size; bytes that
  // do not decode leave it at that size.
  static std::shared_ptr<Sprite> fromImageBytes(std::string_view bytes);

  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  const core::Vec2& pivot() const { return pivot_; }

 private:
  std::shared_ptr<const Texture> texture_;
  Rect rect_;
  core::Vec2 pivot_;
};

}  // namespace host
