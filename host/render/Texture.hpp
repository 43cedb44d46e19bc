#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/Rgba32.hpp"

namespace host {

// A picture of width × height RGBA8 pixels. Pixels are edited in memory and
// take effect for drawing only once apply() uploads them, as on a graphics card.
static_assert(sizeof(core::Rgba32) == 4, "a pixel is four packed bytes");

class Texture {
 public:
  // Sizes below one pixel are raised to one; every pixel starts opaque black.
  Texture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Coordinates outside the picture are clamped to its edge.
  core::Rgba32 getPixel(int x, int y) const { return pixels_[indexOf(x, y)]; }
  void setPixel(int x, int y, core::Rgba32 colour) { pixels_[indexOf(x, y)] = colour; }
  // The pixels row by row from the top, four bytes (r, g, b, a) each.
  std::span<const core::Rgba32> pixelData() const { return pixels_; }
  // The same pixels to write in place (a whole picture read back at once).
  std::span<core::Rgba32> editablePixelData() { return pixels_; }
  // Sets every pixel to `colour`.
  void fill(core::Rgba32 colour);
  // Takes the pixels (not the uploaded ones) of a picture of the same size;
  // std::invalid_argument for another size.
  void copyPixelsFrom(const Texture& other);

  // Uploads the edited pixels; drawing uses what was uploaded last.
  void apply();
  core::Rgba32 uploadedPixel(int x, int y) const { return uploaded_[indexOf(x, y)]; }
  std::span<const core::Rgba32> uploadedPixelData() const { return uploaded_; }
  // Changes with every upload and differs between textures, so a drawing
  // back end can tell whether its copy of the uploaded pixels is current.
  std::uint64_t revision() const { return revision_; }

 private:
  int indexOf(int x, int y) const;

  int width_;
  int height_;
  std::vector<core::Rgba32> pixels_;
  std::vector<core::Rgba32> uploaded_;
  std::uint64_t revision_;
};

}  // namespace host
