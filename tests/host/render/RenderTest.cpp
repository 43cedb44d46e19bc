/*
 * Tests material copies per renderer, default material values, and the path from the screen size
 * through the framebuffer to a screenshot on disk. The framebuffer takes its size from the Screen
 * service, and a capture writes the framebuffer's pixels as a PNG, which is decoded again for
 * comparison.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <memory>
#include <string>

#include "host/render/Framebuffer.hpp"
#include "host/render/ImageCodec.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/Screen.hpp"
#include "host/render/ScreenCapture.hpp"
#include "host/core/World.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using testing_support::WorldTest;

using RenderTest = WorldTest;

// Returns the whole content of the file; one that cannot be opened gives an empty string and no
// error.
std::string bytesOf(const std::string& file) {
  // Binary mode matters for PNG data, because text mode may translate line endings on some
  // platforms.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

TEST_F(RenderTest, RenderersChangeOnlyTheirOwnMaterialCopies) {
  auto shared = std::make_shared<host::Material>("Bark", core::RgbaF{0.5f, 0.25f, 0.f, 1.f});
  host::Renderer& first = world.createObject("A").addComponent<host::Renderer>();
  host::Renderer& second = world.createObject("B").addComponent<host::Renderer>();
  first.sharedMaterials = {shared};
  second.sharedMaterials = {shared};
  // The first call to material gives this renderer its own copy. The shared material and the other
  // renderer keep the old color.
  first.material()->setColor({1.f, 0.f, 0.f, 1.f});
  // A second call must return the same copy; a fresh one would have lost the red.
  EXPECT_EQ(first.material()->color(), (core::RgbaF{1.f, 0.f, 0.f, 1.f}));
  EXPECT_EQ(second.material()->color(), shared->color());
  EXPECT_EQ(shared->color(), (core::RgbaF{0.5f, 0.25f, 0.f, 1.f}));
  EXPECT_EQ(first.material()->name(), "Bark");
  // A renderer without any materials gives null, so there is nothing to copy.
  EXPECT_EQ(world.createObject("C").addComponent<host::Renderer>().material(), nullptr);
}

TEST_F(RenderTest, MaterialPropertiesReadZeroUntilSet) {
  host::Material material;
  EXPECT_FALSE(material.hasProperty("_Glossiness"));
  EXPECT_EQ(material.getFloat("_Glossiness"), 0.f);
  material.setFloat("_Glossiness", 0.5f);
  EXPECT_EQ(material.getFloat("_Glossiness"), 0.5f);
  // An unset color reads as clear, yet the main color starts out white.
  EXPECT_EQ(material.getColor("_EmissionColor"), core::RgbaF::clear());
  EXPECT_EQ(material.color(), core::RgbaF::white());
}

TEST_F(RenderTest, FramebufferFollowsTheScreenSize) {
  world.service<host::Screen>().setResolution(6, 3);
  host::Framebuffer& framebuffer = world.service<host::Framebuffer>();
  framebuffer.clear({1.f, 0.f, 0.f, 1.f});
  EXPECT_EQ(framebuffer.pixels().width(), 6);
  EXPECT_EQ(framebuffer.pixels().getPixel(5, 2), (core::Rgba32{255, 0, 0, 255}));
  world.service<host::Screen>().setResolution(2, 2);
  EXPECT_EQ(framebuffer.pixels().width(), 2);
  // There is no second clear: after the resize the pixels still read as the red set earlier.
  EXPECT_EQ(framebuffer.pixels().getPixel(1, 1), (core::Rgba32{255, 0, 0, 255}));
}

TEST_F(RenderTest, ScreenCaptureWritesTheFramebufferAsPng) {
  world.service<host::Screen>().setResolution(4, 2);
  world.service<host::Framebuffer>().clear({0.f, 0.f, 1.f, 1.f});
  // An off-center pixel in the last row and column, so a picture flipped either way would fail the
  // checks below.
  world.service<host::Framebuffer>().pixels().setPixel(3, 1, {9, 8, 7, 255});
  const std::string file = dataDir.path().string() + "/shot.png";
  ASSERT_TRUE(host::ScreenCapture::captureScreenshot(world, file));
  host::Texture decoded(1, 1);
  ASSERT_TRUE(host::ImageCodec::loadImage(decoded, bytesOf(file)));
  EXPECT_EQ(decoded.width(), 4);
  EXPECT_EQ(decoded.getPixel(0, 0), (core::Rgba32{0, 0, 255, 255}));
  EXPECT_EQ(decoded.getPixel(3, 1), (core::Rgba32{9, 8, 7, 255}));
  // The folder does not exist. The capture reports this by returning false and logging, not by
  // throwing.
  EXPECT_FALSE(host::ScreenCapture::captureScreenshot(world, dataDir.path().string() + "/missing/shot.png"));
  // Exactly one entry also shows that the successful capture logged nothing.
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].level, host::LogLevel::Error);
}

}  // namespace
