#include "frontend/record/PngEncoding.hpp"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <stdexcept>

namespace frontend::record {
namespace {

constexpr int kChannels = 4;

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

void keepBuffered(png_structp) {}

// Owns libpng's write state for one picture.
class PngWriter {
 public:
  PngWriter() {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
    if (info_ == nullptr) {
      png_destroy_write_struct(&png_, nullptr);
      throw std::runtime_error("the PNG encoder could not start");
    }
  }
  ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  // libpng reports failures by longjmp; nothing with a destructor lives between
  // setjmp and the calls that may jump.
  bool write(std::string& out, const std::uint8_t* rgba, int width, int height) {
    if (setjmp(png_jmpbuf(png_)) != 0) return false;
    png_set_write_fn(png_, &out, appendBytes, keepBuffered);
    png_set_IHDR(png_, info_, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // One cheap filter, then zlib's fastest level looking for runs only: most
    // of a drawn frame is areas of one colour and gentle gradients, which the
    // "sub" filter turns into runs of equal bytes, so runs alone make smaller
    // files of drawn frames than zlib's usual matching, as fast.
    png_set_compression_level(png_, Z_BEST_SPEED);
    png_set_compression_strategy(png_, Z_RLE);
    png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png_, info_);
    // The screen is opaque: the fourth byte of each pixel is dropped, a quarter of the work.
    png_set_filler(png_, 0, PNG_FILLER_AFTER);
    const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
    for (int row = 0; row < height; ++row) png_write_row(png_, rgba + static_cast<std::size_t>(row) * stride);
    png_write_end(png_, nullptr);
    return true;
  }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

}  // namespace

std::string encodePngFast(std::span<const std::uint8_t> rgba, int width, int height) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels)
    throw std::runtime_error("a " + std::to_string(width) + " x " + std::to_string(height) +
                             " picture needs " +
                             std::to_string(static_cast<long long>(width) * height * kChannels) +
                             " bytes, not " + std::to_string(rgba.size()));
  std::string png;
  PngWriter writer;
  if (!writer.write(png, rgba.data(), width, height)) throw std::runtime_error("the PNG encoder failed");
  return png;
}

}  // namespace frontend::record
