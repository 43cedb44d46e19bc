// The GL back end draws the user interface's quads as given: hand-made lists,
// read back pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend/SceneDrawList.hpp"
#include "frontend/gl/EglContext.hpp"
#include "frontend/gl/GlBackend.hpp"
#include "host/render/Texture.hpp"
#include "host/ui/UiDrawList.hpp"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 32;

class UiDrawingTest : public ::testing::Test {
 protected:
  UiDrawingTest() { backend.resize(kWidth, kHeight); }

  // Draws the list over a black target and reads it back.
  host::Texture draw(const host::ui::UiDrawList& list) {
    // With both sky colours black, a pixel that no quad touches reads 0, 0, 0. The scene goes
    // first because the quads are blended over what the target already holds.
    frontend::SceneDrawList black;
    black.skyTop = black.skyBottom = core::RgbaF::black();
    backend.drawScene(black);
    backend.drawUi(list);
    // The 1x1 size is a placeholder: the tests look up pixels as far as column 44, so they rely on
    // read() giving the texture the target's size.
    host::Texture picture(1, 1);
    backend.read(picture);
    return picture;
  }

  static host::ui::UiQuad plain(host::Rect at, core::RgbaF colour) {
    host::ui::UiQuad quad;
    quad.screen = at;
    quad.colour = colour;
    return quad;
  }

  // The tolerance allows for rounding, as half of 255 is 127.5. Alpha is not compared.
  static bool near(core::Rgba32 pixel, int r, int g, int b, int tolerance = 3) {
    return std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance && std::abs(pixel.b - b) <= tolerance;
  }

  // Declared before the back end so that it is built first and destroyed last: GL calls need a
  // context.
  frontend::gl::EglContext context;
  frontend::gl::GlBackend backend;
};

TEST_F(UiDrawingTest, APlainQuadFillsItsRectangleCountedFromTheTopLeft) {
  host::ui::UiDrawList list;
  // Left, top, width, height: columns 8 to 17 and rows 4 to 9 turn red.
  list.quads.push_back(plain({8.f, 4.f, 10.f, 6.f}, {1.f, 0.f, 0.f, 1.f}));
  const host::Texture picture = draw(list);
  EXPECT_TRUE(near(picture.getPixel(8, 4), 255, 0, 0)) << "its top-left pixel";
  EXPECT_TRUE(near(picture.getPixel(17, 9), 255, 0, 0)) << "its bottom-right pixel";
  EXPECT_TRUE(near(picture.getPixel(18, 9), 0, 0, 0)) << "right of it";
  EXPECT_TRUE(near(picture.getPixel(8, 10), 0, 0, 0)) << "below it";
  EXPECT_TRUE(near(picture.getPixel(7, 3), 0, 0, 0)) << "above and left of it";
}

TEST_F(UiDrawingTest, ATexturedQuadShowsThePartOfItsTextureItNamesTinted) {
  host::Texture atlas(2, 2);
  atlas.setPixel(0, 0, {255, 0, 0, 255});
  atlas.setPixel(1, 0, {0, 255, 0, 255});
  atlas.setPixel(0, 1, {0, 0, 255, 255});
  atlas.setPixel(1, 1, {255, 255, 255, 255});
  atlas.apply();
  host::ui::UiDrawList list;
  host::ui::UiQuad green = plain({0.f, 0.f, 8.f, 8.f}, core::RgbaF::white());
  green.texture = &atlas;
  // Fractions of the 2x2 atlas, again left, top, width, height: this names texel (1, 0), and the
  // second quad's names (1, 1).
  green.uv = {0.5f, 0.f, 0.5f, 0.5f};
  host::ui::UiQuad dimmedWhite = green;
  dimmedWhite.screen = {16.f, 0.f, 8.f, 8.f};
  dimmedWhite.uv = {0.5f, 0.5f, 0.5f, 0.5f};
  dimmedWhite.colour = {0.5f, 0.5f, 0.5f, 1.f};
  list.quads = {green, dimmedWhite};
  const host::Texture picture = draw(list);
  EXPECT_TRUE(near(picture.getPixel(4, 4), 0, 255, 0)) << "the top-right texel";
  EXPECT_TRUE(near(picture.getPixel(20, 4), 128, 128, 128)) << "the bottom-right texel, tinted by half";
}

TEST_F(UiDrawingTest, AQuadIsClippedToItsClipAndBlendedByItsAlphaInOrder) {
  host::ui::UiDrawList list;
  host::ui::UiQuad clipped = plain({0.f, 0.f, 32.f, 32.f}, {0.f, 0.f, 1.f, 1.f});
  // Leaves columns and rows 4 to 11, so (2, 2) and (20, 20) stay black though the quad covers
  // both.
  clipped.clip = {4.f, 4.f, 8.f, 8.f};
  list.quads.push_back(clipped);
  list.quads.push_back(plain({40.f, 0.f, 8.f, 8.f}, {1.f, 1.f, 1.f, 1.f}));
  // Over the white quad, red stays 255 while green and blue become 0.5 * 0 + 0.5 * 255, about 128.
  // In the other order the opaque white would hide the red.
  list.quads.push_back(plain({40.f, 0.f, 8.f, 8.f}, {1.f, 0.f, 0.f, 0.5f}));
  const host::Texture picture = draw(list);
  EXPECT_TRUE(near(picture.getPixel(6, 6), 0, 0, 255)) << "inside the clip";
  EXPECT_TRUE(near(picture.getPixel(2, 2), 0, 0, 0)) << "outside the clip, inside the quad";
  EXPECT_TRUE(near(picture.getPixel(20, 20), 0, 0, 0));
  EXPECT_TRUE(near(picture.getPixel(44, 4), 255, 128, 128)) << "half red over white";
  // Blending alpha like the colours would give 0.5 * 0.5 + 0.5 * 1 = 0.75, about 191.
  EXPECT_EQ(picture.getPixel(44, 4).a, 255) << "the picture stays opaque";
}

}  // namespace
