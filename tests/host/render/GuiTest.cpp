/*
 * Checks textures and the record of GUI drawing. A texture has two sets of pixels, the editable
 * ones and the uploaded ones that drawing sees, and apply() copies the first to the second. The
 * GUI test relies on that split to show that each frame's draw list keeps a texture as it was when
 * drawn.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/render/Gui.hpp"
#include "host/render/Texture.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Rgba32;

TEST(TextureTest, DrawingSeesOnlyUploadedPixels) {
  host::Texture texture(2, 2);
  // A new texture starts opaque black, also in its uploaded pixels.
  EXPECT_EQ(texture.uploadedPixel(1, 1), (Rgba32{0, 0, 0, 255}));
  texture.setPixel(1, 0, Rgba32{10, 20, 30, 40});
  EXPECT_EQ(texture.getPixel(1, 0), (Rgba32{10, 20, 30, 40}));
  EXPECT_EQ(texture.uploadedPixel(1, 0), (Rgba32{0, 0, 0, 255}));
  texture.apply();
  EXPECT_EQ(texture.uploadedPixel(1, 0), (Rgba32{10, 20, 30, 40}));
  EXPECT_EQ(texture.uploadedPixel(0, 0), (Rgba32{0, 0, 0, 255}));
}

TEST(TextureTest, SizesAreAtLeastOnePixelAndCoordinatesClampToTheEdge) {
  host::Texture texture(0, -3);
  EXPECT_EQ(texture.width(), 1);
  EXPECT_EQ(texture.height(), 1);
  // The size 0 by -3 has become 1 by 1, so the point (5, -2) is clamped to the only pixel, (0, 0).
  texture.setPixel(5, -2, Rgba32{1, 2, 3, 4});
  EXPECT_EQ(texture.getPixel(0, 0), (Rgba32{1, 2, 3, 4}));
}

TEST(TextureTest, FillSetsEveryPixelButNotTheUploadedOnes) {
  host::Texture texture(3, 2);
  texture.fill(Rgba32{5, 6, 7, 8});
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
      EXPECT_EQ(texture.getPixel(x, y), (Rgba32{5, 6, 7, 8}));
      EXPECT_EQ(texture.uploadedPixel(x, y), (Rgba32{0, 0, 0, 255}));
    }
  }
}

TEST(TextureTest, CopiesPixelsOnlyFromAPictureOfItsSize) {
  host::Texture source(2, 1);
  source.setPixel(1, 0, Rgba32{1, 2, 3, 4});
  host::Texture target(2, 1);
  target.copyPixelsFrom(source);
  EXPECT_EQ(target.getPixel(1, 0), (Rgba32{1, 2, 3, 4}));
  // Copying changes only the editable pixels; drawing would still show black until apply().
  EXPECT_EQ(target.uploadedPixel(1, 0), (Rgba32{0, 0, 0, 255}));
  // Has as many pixels as the target but another shape, so comparing pixel counts alone would
  // wrongly accept it.
  host::Texture other(1, 2);
  EXPECT_THROW(target.copyPixelsFrom(other), std::invalid_argument);
}

// Draws a label and the current state of a texture in every GUI pass.
class Painter : public host::Component {
 public:
  host::Texture texture{1, 1};
  // Differs from the default style, so the test can tell a passed style from a left-out one.
  host::GuiStyle style{host::TextAnchor::LowerRight, 12, {1.f, 0.f, 0.f, 1.f}};
  void onGUI() override {
    auto& gui = world().service<host::Gui>();
    gui.label({1.f, 2.f, 30.f, 10.f}, "score");
    gui.label({0.f, 90.f, 100.f, 10.f}, "styled", style);
    gui.drawTexture({0.f, 0.f, 4.f, 4.f}, texture);
  }
};

class GuiTest : public testing_support::WorldTest {};

TEST_F(GuiTest, RecordsWhatEachFrameDrewAsItWasWhenDrawn) {
  auto& painter = world.createObject("Painter").addComponent<Painter>();
  step(2);
  const auto& drawn = world.service<host::Gui>().drawn();
  // Two frames with three draws each would give six entries if the list were not started afresh
  // for every frame.
  ASSERT_EQ(drawn.size(), 3u);  // this frame's only
  EXPECT_EQ(drawn[0].text, "score");
  EXPECT_EQ(drawn[0].rect, (host::Rect{1.f, 2.f, 30.f, 10.f}));
  EXPECT_EQ(drawn[0].style, host::GuiStyle{});
  EXPECT_FALSE(drawn[0].texture.has_value());
  EXPECT_EQ(drawn[1].text, "styled");
  EXPECT_EQ(drawn[1].style, painter.style);
  ASSERT_TRUE(drawn[2].texture.has_value());

  painter.texture.setPixel(0, 0, Rgba32{255, 0, 0, 255});
  painter.texture.apply();
  // The entry holds a copy of the picture, so uploading a new pixel afterwards leaves the recorded
  // frame unchanged.
  EXPECT_EQ(drawn[2].texture->uploadedPixel(0, 0), (Rgba32{0, 0, 0, 255}));
  step();
  // Asks for the list again after the step, since the next frame has recorded its own entries with
  // the red pixel.
  EXPECT_EQ(world.service<host::Gui>().drawn()[2].texture->uploadedPixel(0, 0), (Rgba32{255, 0, 0, 255}));
}

}  // namespace
