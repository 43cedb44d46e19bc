/*
 * Round-trips pictures through the PNG codec, decodes a JPEG made with stb_image_write, and checks
 * how bad bytes and failed writes are reported. Loading signals failure by returning false,
 * whereas writing throws, so the two are tested in different ways.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "host/render/ImageCodec.hpp"
#include "host/render/Sprite.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

// The writer may deliver its output in several pieces, so each call appends to the string passed
// as the context.
void appendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

TEST(ImageCodec, PngRoundTripKeepsSizeAndPixels) {
  host::Texture picture(4, 3);
  picture.setPixel(0, 0, {255, 0, 0, 255});
  picture.setPixel(3, 2, {1, 2, 3, 4});
  // Starts at another size than the picture, so the size checks pass only if loading resizes it.
  host::Texture decoded(1, 1);
  ASSERT_TRUE(host::ImageCodec::loadImage(decoded, host::ImageCodec::encodePng(picture)));
  EXPECT_EQ(decoded.width(), 4);
  EXPECT_EQ(decoded.height(), 3);
  EXPECT_EQ(decoded.getPixel(0, 0), (core::Rgba32{255, 0, 0, 255}));
  EXPECT_EQ(decoded.getPixel(3, 2), (core::Rgba32{1, 2, 3, 4}));
  // Nothing is called between loading and this check, so loadImage itself must bring the uploaded
  // pixels up to date.
  EXPECT_EQ(decoded.uploadedPixel(3, 2), (core::Rgba32{1, 2, 3, 4}));
}

TEST(ImageCodec, DecodesJpegToItsSize) {
  const unsigned char grey[5 * 2 * 3] = {128};
  std::string jpeg;
  ASSERT_NE(stbi_write_jpg_to_func(appendBytes, &jpeg, 5, 2, 3, grey, 90), 0);
  // JPEG is lossy, so only the size is compared and no pixel values.
  const auto sprite = host::Sprite::fromImageBytes(jpeg);
  EXPECT_EQ(sprite->texture()->width(), 5);
  EXPECT_EQ(sprite->texture()->height(), 2);
  EXPECT_EQ(sprite->rect(), (host::Rect{0.f, 0.f, 5.f, 2.f}));
}

TEST(ImageCodec, UndecodableBytesLeaveTheTexture) {
  host::Texture texture(2, 2);
  EXPECT_FALSE(host::ImageCodec::loadImage(texture, "not an image"));
  EXPECT_EQ(texture.width(), 2);
  // Unlike loadImage, this gives no failure result: junk still yields a sprite, with a texture one
  // pixel wide.
  EXPECT_EQ(host::Sprite::fromImageBytes("junk")->texture()->width(), 1);
}

TEST(ImageCodec, AFileThatCannotBeWrittenIsReportedWithItsCause) {
  testing_support::TempDir dir;
  // The temporary stream closes at the end of the statement, so the file exists before a case uses
  // it as a directory.
  std::ofstream(dir.path() / "plain") << "x";
  struct Case {
    std::filesystem::path file;
    const char* cause;
  };
  // On Linux /dev/full opens normally and fails only when data is written, so errors after opening
  // are covered too.
  const Case cases[] = {
      {"/dev/full", "No space left on device"},
      {dir.path() / "plain" / "frame.png", "Not a directory"},
      {dir.path() / "missing" / "frame.png", "No such file or directory"},
  };
  const host::Texture picture(2, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    try {
      host::ImageCodec::writePng(picture, c.file);
      ADD_FAILURE() << "written";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), "cannot write the PNG file " + c.file.string() + ": " + c.cause);
    }
  }
}

}  // namespace
