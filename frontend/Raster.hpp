#pragma once

#include <vector>

#include "core/Rgba32.hpp"
#include "core/RgbaF.hpp"
#include "core/Vec3.hpp"
#include "host/render/Rect.hpp"

namespace host {
class Texture;
}

namespace frontend {

// Drawing onto a picture in pixel coordinates from its top-left corner, y down:
// solid triangles against a depth buffer for the scene, blended rectangles and
// pictures for the user interface.
class Raster {
 public:
  explicit Raster(host::Texture& target);

  int width() const { return width_; }
  int height() const { return height_; }

  // Fills the picture and forgets every depth.
  void clear(core::Rgba32 colour);
  // A triangle whose corners are (x, y) in pixels and z the distance from the
  // eye; a pixel is drawn where nothing nearer has been drawn yet.
  void fillTriangle(const core::Vec3& a, const core::Vec3& b, const core::Vec3& c, core::Rgba32 colour);
  // Blends `colour` over the rectangle, its alpha scaled by `alpha`.
  void fillRect(const host::Rect& rect, core::Rgba32 colour, float alpha = 1.f);
  // A one-pixel outline of the rectangle.
  void frameRect(const host::Rect& rect, core::Rgba32 colour, float alpha = 1.f);
  // Stretches the rectangle `source` (pixels of `picture`, from its top-left)
  // over `destination`, blending by the picture's alpha times `tint`.
  void drawPicture(const host::Texture& picture, const host::Rect& source, const host::Rect& destination,
                   const core::RgbaF& tint);
  // Blends one pixel; coordinates outside the picture are ignored.
  void blend(int x, int y, core::Rgba32 colour, float alpha);

 private:
  host::Texture& target_;
  int width_;
  int height_;
  std::vector<float> depth_;  // made on the first triangle: the interface needs none
};

}  // namespace frontend
