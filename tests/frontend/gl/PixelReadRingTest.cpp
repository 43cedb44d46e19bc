// Pictures read back through the ring of pixel buffers: each read holds the
// picture the target showed when it started, however the target changes
// before the read is taken.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "frontend/gl/EglContext.hpp"
#include "frontend/gl/GlBackend.hpp"
#include "frontend/gl/PixelReadRing.hpp"
#include "host/render/Texture.hpp"

namespace {

using frontend::gl::PixelReadRing;

constexpr int kWidth = 48;
constexpr int kHeight = 20;

// Picture `number`: its number as the red of every pixel but the top-left
// one, which is white (so a read shows rows top first).
host::Texture picture(long number, int width, int height) {
  host::Texture made(width, height);
  made.fill({static_cast<std::uint8_t>(number * 20), 90, 40, 255});
  made.setPixel(0, 0, {255, 255, 255, 255});
  return made;
}

core::Rgba32 pixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

class PixelReadRingTest : public ::testing::Test {
 protected:
  // Shows picture `number` on the target and starts reading it.
  void showAndStart(PixelReadRing& ring, long number, int width = kWidth, int height = kHeight) {
    backend.resize(width, height);
    backend.replace(picture(number, width, height));
    backend.startRead(ring, number);
  }

  // Takes the oldest read and checks it is picture `number` of its size.
  void expectOldest(PixelReadRing& ring, long number, int width = kWidth, int height = kHeight) {
    SCOPED_TRACE(number);
    std::vector<std::uint8_t> pixels;
    const PixelReadRing::Read read = ring.takeOldest(pixels);
    EXPECT_EQ(read.number, number);
    ASSERT_EQ(read.width, width);
    ASSERT_EQ(read.height, height);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width) * height * 4);
    EXPECT_EQ(pixelAt(pixels, width, 0, 0), (core::Rgba32{255, 255, 255, 255})) << "the top row first";
    const core::Rgba32 body{static_cast<std::uint8_t>(number * 20), 90, 40, 255};
    EXPECT_EQ(pixelAt(pixels, width, 1, 0), body);
    EXPECT_EQ(pixelAt(pixels, width, width - 1, height - 1), body);
  }

  frontend::gl::EglContext context;
  frontend::gl::GlBackend backend;
};

TEST_F(PixelReadRingTest, ReadsComeBackInTheOrderStartedEachWithThePictureItStartedOn) {
  for (const int buffers : {1, 2, 3}) {
    SCOPED_TRACE(buffers);
    PixelReadRing ring(buffers);
    long nextToTake = 0;
    for (long number = 0; number < 8; ++number) {
      showAndStart(ring, number);
      if (ring.pending() == ring.capacity()) expectOldest(ring, nextToTake++);
    }
    EXPECT_EQ(ring.pending(), buffers - 1);
    while (ring.pending() > 0) expectOldest(ring, nextToTake++);
    EXPECT_EQ(nextToTake, 8) << "every read taken once";
  }
}

TEST_F(PixelReadRingTest, EachReadKeepsTheSizeTheTargetHadWhenItStarted) {
  PixelReadRing ring(3);
  showAndStart(ring, 1, 48, 20);
  showAndStart(ring, 2, 16, 30);
  showAndStart(ring, 3, 48, 20);
  expectOldest(ring, 1, 48, 20);
  expectOldest(ring, 2, 16, 30);
  expectOldest(ring, 3, 48, 20);
}

TEST_F(PixelReadRingTest, AFullRingRefusesAReadAndAnEmptyOneATake) {
  PixelReadRing ring(2);
  std::vector<std::uint8_t> pixels;
  EXPECT_THROW(ring.takeOldest(pixels), std::logic_error);
  showAndStart(ring, 1);
  showAndStart(ring, 2);
  EXPECT_THROW(showAndStart(ring, 3), std::logic_error);
  expectOldest(ring, 1);
  expectOldest(ring, 2);
  EXPECT_THROW(PixelReadRing(0), std::invalid_argument);
}

}  // namespace
