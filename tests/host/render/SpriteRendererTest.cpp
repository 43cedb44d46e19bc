/*
 * Checks the four corners a sprite renderer works out, and what a sprite does with unusable pixels
 * per unit. Each parameter row cuts a sprite from a texture, sets the flips and compares positions
 * and texture coordinates corner by corner. A size in world units is pixels divided by pixels per
 * unit, measured from the pivot, and v runs upwards although the rectangle is given from the top.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>

#include "host/core/GameObject.hpp"
#include "host/render/SpriteRenderer.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using Corner = host::SpriteRenderer::Corner;

// A sprite cut from a 200 x 100 texture, and where its four corners land.
struct CornerCase {
  const char* name;
  host::Rect rect;  // from the texture's top-left
  // A fraction of the sprite's rectangle from its bottom-left: {0.25, 0} on a 200 x 100 sprite is
  // the point 50 pixels along the bottom edge.
  core::Vec2 pivot;
  float pixelsPerUnit;
  bool flipX;
  bool flipY;
  // bottom-left, bottom-right, top-right, top-left of the sprite: x, y, u, v
  std::array<std::array<float, 4>, 4> expected;
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const CornerCase& c, std::ostream* out) { *out << c.name; }

class SpriteCorners : public testing_support::WorldTest, public testing::WithParamInterface<CornerCase> {};

TEST_P(SpriteCorners, TheSpritesRectangleStandsAroundItsPivotAtItsPixelsPerUnit) {
  const CornerCase& c = GetParam();
  auto& renderer = world.createObject("Sign").addComponent<host::SpriteRenderer>();
  renderer.sprite =
      std::make_shared<host::Sprite>(std::make_shared<host::Texture>(200, 100), c.rect, c.pivot, c.pixelsPerUnit);
  // A flip mirrors positions through the pivot and leaves u and v with their corner. With pivot x
  // 0.25 and 100 pixels per unit, the left edge moves from -0.5 to 0.5 and the right edge from 1.5
  // to -1.5.
  renderer.flipX = c.flipX;
  renderer.flipY = c.flipY;
  const std::array<Corner, 4> corners = renderer.corners();
  // Must stay in the order of the rows in expected.
  const char* names[] = {"bottom-left", "bottom-right", "top-right", "top-left"};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_FLOAT_EQ(corners[i].position.x, c.expected[i][0]);
    EXPECT_FLOAT_EQ(corners[i].position.y, c.expected[i][1]);
    EXPECT_FLOAT_EQ(corners[i].position.z, 0.f);
    EXPECT_FLOAT_EQ(corners[i].uv.x, c.expected[i][2]);
    EXPECT_FLOAT_EQ(corners[i].uv.y, c.expected[i][3]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteCorners,
    testing::Values(
        CornerCase{"WholeTextureCentred", {0.f, 0.f, 200.f, 100.f}, {0.5f, 0.5f}, 100.f, false, false,
                   {{{-1.f, -0.5f, 0.f, 0.f}, {1.f, -0.5f, 1.f, 0.f}, {1.f, 0.5f, 1.f, 1.f}, {-1.f, 0.5f, 0.f, 1.f}}}},
        CornerCase{"FeetAtThePivot", {0.f, 0.f, 200.f, 100.f}, {0.5f, 0.f}, 50.f, false, false,
                   {{{-2.f, 0.f, 0.f, 0.f}, {2.f, 0.f, 1.f, 0.f}, {2.f, 2.f, 1.f, 1.f}, {-2.f, 2.f, 0.f, 1.f}}}},
        // The rectangle's top is 20 rows below the texture's top: v = 0.8 there, 0.2 at its bottom.
        CornerCase{"PartOfTheTexture", {50.f, 20.f, 100.f, 60.f}, {0.f, 0.f}, 20.f, false, false,
                   {{{0.f, 0.f, 0.25f, 0.2f}, {5.f, 0.f, 0.75f, 0.2f}, {5.f, 3.f, 0.75f, 0.8f}, {0.f, 3.f, 0.25f, 0.8f}}}},
        CornerCase{"FlippedAcrossItsPivot", {0.f, 0.f, 200.f, 100.f}, {0.25f, 0.f}, 100.f, true, false,
                   {{{0.5f, 0.f, 0.f, 0.f}, {-1.5f, 0.f, 1.f, 0.f}, {-1.5f, 1.f, 1.f, 1.f}, {0.5f, 1.f, 0.f, 1.f}}}},
        CornerCase{"UpsideDown", {0.f, 0.f, 200.f, 100.f}, {0.5f, 0.f}, 100.f, false, true,
                   {{{-1.f, 0.f, 0.f, 0.f}, {1.f, 0.f, 1.f, 0.f}, {1.f, -1.f, 1.f, 1.f}, {-1.f, -1.f, 0.f, 1.f}}}}),
    testing_support::CaseName());

TEST(Sprite, PixelsPerUnitOfZeroOrLessFallBackToTheDefault) {
  const auto texture = std::make_shared<host::Texture>(4, 4);
  // Zero and a negative number must both end at the default, while the 32 further down shows that
  // a positive one is kept.
  for (const float given : {0.f, -5.f}) {
    EXPECT_FLOAT_EQ(host::Sprite(texture, {0.f, 0.f, 4.f, 4.f}, {0.5f, 0.5f}, given).pixelsPerUnit(),
                    host::Sprite::kDefaultPixelsPerUnit)
        << given;
  }
  EXPECT_FLOAT_EQ(host::Sprite(texture, {0.f, 0.f, 4.f, 4.f}, {0.5f, 0.5f}, 32.f).pixelsPerUnit(), 32.f);
}

}  // namespace
