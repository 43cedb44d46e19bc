/*
 * Checks that a blit scales the source to the destination's size, marks the destination as written
 * and, if a material is given, passes each colour through its shader.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/render/Graphics.hpp"
#include "host/render/Material.hpp"
#include "host/render/RenderTexture.hpp"
#include "host/render/Shader.hpp"

namespace {

using core::Rgba32;

TEST(GraphicsTest, BlitStretchesTheSourceOverTheDestinationThroughTheMaterial) {
  host::Texture sourcePixels(2, 1);
  sourcePixels.setPixel(0, 0, {200, 100, 50, 255});
  sourcePixels.setPixel(1, 0, {10, 20, 30, 255});
  host::Texture destinationPixels(4, 2);
  host::RenderTexture source(sourcePixels);
  host::RenderTexture destination(destinationPixels);

  host::Graphics::blit(source, destination);
  EXPECT_TRUE(destination.written());
  // Stretching 2 x 1 to 4 x 2 gives each source pixel two columns and both rows, without blending:
  // columns 0 and 1 show the first, 2 and 3 the second.
  EXPECT_EQ(destination.getPixel(1, 1), (Rgba32{200, 100, 50, 255}));
  EXPECT_EQ(destination.getPixel(2, 0), (Rgba32{10, 20, 30, 255}));

  auto invert = std::make_shared<host::Shader>("Invert", [](const core::RgbaF& p, const host::Material&) {
    return core::RgbaF{1.f - p.r, 1.f - p.g, 1.f - p.b, p.a};
  });
  const host::Material material(invert);
  host::Graphics::blit(source, destination, &material);
  // The shader works on channels from 0 to 1, so inverting 200 gives 255 - 200 = 55; alpha passes
  // unchanged.
  EXPECT_EQ(destination.getPixel(0, 0), (Rgba32{55, 155, 205, 255}));
  EXPECT_EQ(destination.getPixel(3, 1), (Rgba32{245, 235, 225, 255}));
}

}  // namespace
