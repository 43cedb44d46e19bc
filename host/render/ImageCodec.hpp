#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "host/render/Texture.hpp"

namespace host {

// Image files to and from textures. Row 0 of a texture is the top row of the picture.
class ImageCodec {
 public:
  // Decodes PNG or JPEG bytes into `texture`, which takes the image's size.
  // Answers false, leaving the texture as it was, when the bytes do not decode.
  static bool loadImage(Texture& texture, std::string_view bytes);
  // The texture's pixels (as last edited) as a PNG file; throws std::runtime_error on failure.
  static std::string encodePng(const Texture& texture);
  static void writePng(const Texture& texture, const std::filesystem::path& file);
};

}  // namespace host
