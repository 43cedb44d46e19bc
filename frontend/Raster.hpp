#pragma once

#include <vector>

#include "core/Rgba32.hpp"
#include "core/RgbaF.hpp"
#include "core/Vec3.hpp"
#include "host/render/Rect.hpp"
#include "host/ui/UiDrawList.hpp"

namespace host {
class Texture;
}

namespace frontend {

// Drawing onto a picture in pixel coordinates from its top-left corner, y down:
// solid triangles against a depth buffer for the scene, the user interface's
// quads blended over it.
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
  // A user-interface quad: its texture's part sampled over its rectangle (or
  // its plain colour), tinted and blended, inside its clip.
  void drawQuad(const host::ui::UiQuad& quad);
  // Every quad of the list, in order.
  void drawUi(const host::ui::UiDrawList& list);
  // Blends one pixel; coordinates outside the picture are ignored.
  void blend(int x, int y, core::Rgba32 colour, float alpha);

 private:
  host::Texture& target_;
  int width_;
  int height_;
  std::vector<float> depth_;  // made on the first triangle: the interface needs none
};

}  // namespace frontend
