/*
 * Fills triangles and user-interface quads into a texture on the CPU, pixel by pixel. Triangles
 * pass a depth test, so their order matters only at equal depth; quads ignore depth and blend over
 * what the texture already holds, so they belong after the scene and in list order. The size is
 * read once at construction and the depth buffer is indexed by it, so the target must outlive the
 * raster and keep its size.
 */
#include "frontend/Raster.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/render/Texture.hpp"

namespace frontend {
namespace {

// Twice the signed area of the triangle a, b, (x, y): the sign tells the side of the line the
// point is on, and zero means it is on the line.
float edge(const core::Vec3& a, const core::Vec3& b, float x, float y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Needs alpha within 0 to 1, as blend ensures, or the sum could leave a byte's range. 100 under
// 200 at 0.25 gives 125.
std::uint8_t mix(std::uint8_t under, std::uint8_t over, float alpha) {
  return static_cast<std::uint8_t>(std::lround(static_cast<float>(under) +
                                                (static_cast<float>(over) - static_cast<float>(under)) * alpha));
}

int floorToInt(float value) { return static_cast<int>(std::floor(value)); }
int ceilToInt(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

Raster::Raster(host::Texture& target)
    : target_(target),
      width_(target.width()),
      height_(target.height()) {}

void Raster::clear(core::Rgba32 colour) {
  target_.fill(colour);
  std::fill(depth_.begin(), depth_.end(), std::numeric_limits<float>::infinity());
}

void Raster::fillTriangle(const core::Vec3& a, const core::Vec3& b, const core::Vec3& c, core::Rgba32 colour) {
  const float area = edge(a, b, c.x, c.y);
  if (std::abs(area) < 1e-6f) return;
  if (depth_.empty())
    depth_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                  std::numeric_limits<float>::infinity());
  const int minX = std::max(0, floorToInt(std::min({a.x, b.x, c.x})));
  const int maxX = std::min(width_ - 1, ceilToInt(std::max({a.x, b.x, c.x})));
  const int minY = std::max(0, floorToInt(std::min({a.y, b.y, c.y})));
  const int maxY = std::min(height_ - 1, ceilToInt(std::max({a.y, b.y, c.y})));
  for (int y = minY; y <= maxY; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    for (int x = minX; x <= maxX; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      // Dividing by the signed area makes the weights positive inside for either winding, and they
      // sum to 1. With corners (0, 0), (4, 0) and (0, 4), `area` is 16 and the centre of pixel (0,
      // 0) gets 0.75, 0.125 and 0.125.
      const float wa = edge(b, c, px, py) / area;
      const float wb = edge(c, a, px, py) / area;
      const float wc = edge(a, b, px, py) / area;
      if (wa < 0.f || wb < 0.f || wc < 0.f) continue;
      const float z = wa * a.z + wb * b.z + wc * c.z;
      float& nearest = depth_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                              static_cast<std::size_t>(x)];
      // At equal depth the earlier triangle keeps the pixel, which settles pixels on an edge that
      // two triangles share.
      if (z >= nearest) continue;
      nearest = z;
      target_.setPixel(x, y, colour);
    }
  }
}

void Raster::blend(int x, int y, core::Rgba32 colour, float alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = std::clamp(alpha * static_cast<float>(colour.a) / 255.f, 0.f, 1.f);
  if (a <= 0.f) return;
  const core::Rgba32 under = target_.getPixel(x, y);
  target_.setPixel(x, y, {mix(under.r, colour.r, a), mix(under.g, colour.g, a), mix(under.b, colour.b, a), 255});
}

void Raster::drawQuad(const host::ui::UiQuad& quad) {
  const host::Rect& to = quad.screen;
  if (to.width <= 0.f || to.height <= 0.f) return;
  // A clip with neither a width nor a height counts as no clip at all.
  const bool clipped = quad.clip.width > 0.f || quad.clip.height > 0.f;
  const float left = clipped ? std::max(to.x, quad.clip.x) : to.x;
  const float top = clipped ? std::max(to.y, quad.clip.y) : to.y;
  const float right = clipped ? std::min(to.x + to.width, quad.clip.x + quad.clip.width) : to.x + to.width;
  const float bottom = clipped ? std::min(to.y + to.height, quad.clip.y + quad.clip.height) : to.y + to.height;
  // Rounded edges with the far one left out let quads that share an edge meet without overlapping:
  // 10.4 to 20.6 covers columns 10 to 20.
  const int x0 = std::max(0, static_cast<int>(std::lround(left)));
  const int y0 = std::max(0, static_cast<int>(std::lround(top)));
  const int x1 = std::min(width_, static_cast<int>(std::lround(right)));
  const int y1 = std::min(height_, static_cast<int>(std::lround(bottom)));
  const core::RgbaF& tint = quad.colour;
  const auto tinted = [](std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(channel) * std::clamp(factor, 0.f, 1.f)));
  };
  for (int y = y0; y < y1; ++y) {
    // Measured from the whole rectangle, not the clipped one, so that a clip cuts the texture
    // without shifting it.
    const float v = quad.uv.y + (static_cast<float>(y) + 0.5f - to.y) / to.height * quad.uv.height;
    for (int x = x0; x < x1; ++x) {
      core::Rgba32 texel{255, 255, 255, 255};
      if (quad.texture != nullptr) {
        const float u = quad.uv.x + (static_cast<float>(x) + 0.5f - to.x) / to.width * quad.uv.width;
        texel = quad.texture->uploadedPixel(floorToInt(u * static_cast<float>(quad.texture->width())),
                                            floorToInt(v * static_cast<float>(quad.texture->height())));
      }
      // The texel's alpha travels in the colour and the tint's beside it; blend multiplies the
      // two.
      blend(x, y, {tinted(texel.r, tint.r), tinted(texel.g, tint.g), tinted(texel.b, tint.b), texel.a}, tint.a);
    }
  }
}

void Raster::drawUi(const host::ui::UiDrawList& list) {
  for (const host::ui::UiQuad& quad : list.quads) drawQuad(quad);
}

}  // namespace frontend
