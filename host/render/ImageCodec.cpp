/*
 * Turns encoded image bytes into textures and textures into PNG bytes or files, with stb doing the
 * format work. Both directions use four 8-bit channels per pixel, rows from the top. Writing a
 * file encodes in memory first, so a picture that fails to encode never reaches the disk.
 */
#include "host/render/ImageCodec.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "host/platform/RegularFile.hpp"

namespace host {

namespace {

constexpr int kChannels = 4;

struct StbFree {
  void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

// The encoder may deliver its output in several pieces, so each call appends; `context` is the
// string that encodePng passes.
void appendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

bool ImageCodec::loadImage(Texture& texture, std::string_view bytes) {
  int width = 0;
  int height = 0;
  int fileChannels = 0;
  // Asking for kChannels makes stb expand every image to four channels, whatever the file holds.
  std::unique_ptr<unsigned char, StbFree> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &width, &height, &fileChannels, kChannels));
  if (!pixels) return false;
  Texture decoded(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
      const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * kChannels;
      decoded.setPixel(x, y, {p[0], p[1], p[2], p[3]});
    }
  }
  decoded.apply();
  texture = decoded;
  return true;
}

std::string ImageCodec::encodePng(const Texture& texture) {
  const auto* rgba = reinterpret_cast<const unsigned char*>(texture.pixelData().data());
  std::string png;
  if (stbi_write_png_to_func(appendBytes, &png, texture.width(), texture.height(), kChannels, rgba,
                             texture.width() * kChannels) == 0)
    throw std::runtime_error("the picture could not be encoded as PNG");
  return png;
}

void ImageCodec::writePng(const Texture& texture, const std::filesystem::path& file) {
  if (const std::error_code error = writeWholeFile(file, encodePng(texture)))
    throw std::runtime_error("cannot write the PNG file " + file.string() + ": " + error.message());
}

}  // namespace host
