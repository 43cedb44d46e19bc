// Sprites drawn as textured quads: each texel where its object's placement
// puts it, clear texels showing what lies behind. Runs on EGL without a display.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "core/Vec2.hpp"
#include "frontend/Frontend.hpp"
#include "host/render/RenderSettings.hpp"
#include "host/render/SpriteRenderer.hpp"
#include "tests/frontend/FrontendFixture.hpp"
#include "tests/support/CaseName.hpp"

namespace {

constexpr core::Rgba32 kRed{255, 0, 0, 255};
constexpr core::Rgba32 kGreen{0, 255, 0, 255};
constexpr core::Rgba32 kBlue{0, 0, 255, 255};
// A clear texel whose colour would show if it were drawn opaque.
constexpr core::Rgba32 kClearYellow{255, 255, 0, 0};
constexpr core::Rgba32 kGrey{128, 128, 128, 255};

// A 4 x 4 picture of four 2 x 2 quarters: red top-left, green top-right,
// blue bottom-left, clear bottom-right.
std::shared_ptr<host::Texture> quarters() {
  auto texture = std::make_shared<host::Texture>(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool right = x >= 2, bottom = y >= 2;
      texture->setPixel(x, y, bottom ? (right ? kClearYellow : kBlue) : (right ? kGreen : kRed));
    }
  }
  texture->apply();
  return texture;
}

// A quarter of the picture: the centre of its texels in the sprite's own
// space (the sprite 2 x 2 units around its pivot), and the colour drawn there.
struct Quarter {
  const char* name;
  core::Vec2 centre;
  core::Rgba32 drawn;
};
const Quarter kQuarters[] = {{"red", {-0.5f, 0.5f}, kRed},
                             {"green", {0.5f, 0.5f}, kGreen},
                             {"blue", {-0.5f, -0.5f}, kBlue},
                             {"clear", {0.5f, -0.5f}, kGrey}};

struct SpriteCase {
  const char* name;
  core::Vec3 position;
  core::Vec3 degrees;
  core::Vec3 scale;
  bool flipX;
  bool flipY;
};

void PrintTo(const SpriteCase& c, std::ostream* out) { *out << c.name; }

// An orthographic camera 6 units high over a grey background, and light that
// leaves every colour as it is (drawn colours saturate at 1).
class SpriteScene : public testing_support::FrontendFixture {
 protected:
  frontend::Frontend display{world, {}};
  host::Camera& camera = addCamera();

  SpriteScene() {
    camera.orthographic = true;
    camera.orthographicSize = 3.f;
    camera.clearFlags = host::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = {128.f / 255.f, 128.f / 255.f, 128.f / 255.f, 1.f};
    world.service<host::RenderSettings>().ambientLight = core::RgbaF::white();
  }

  core::Rgba32 drawnAt(const core::Vec3& position) {
    const core::Vec3 point = camera.worldToScreenPoint(position);
    return screen().getPixel(static_cast<int>(point.x), kHeight - 1 - static_cast<int>(point.y));
  }
};

class SpriteDrawing : public SpriteScene, public testing::WithParamInterface<SpriteCase> {};

TEST_P(SpriteDrawing, EachTexelIsDrawnWhereTheObjectsPlacementPutsItAndClearOnesShowWhatIsBehind) {
  const SpriteCase& c = GetParam();
  host::GameObject& object = world.createObject("Sign");
  object.transform().setPosition(c.position);
  object.transform().setEulerAngles(c.degrees);
  object.transform().setLocalScale(c.scale);
  auto& renderer = object.addComponent<host::SpriteRenderer>();
  renderer.sprite = std::make_shared<host::Sprite>(quarters(), host::Rect{0.f, 0.f, 4.f, 4.f}, core::Vec2{0.5f, 0.5f}, 2.f);
  renderer.flipX = c.flipX;
  renderer.flipY = c.flipY;
  drawFrame(display);
  for (const Quarter& quarter : kQuarters) {
    SCOPED_TRACE(quarter.name);
    const core::Vec3 local{c.flipX ? -quarter.centre.x : quarter.centre.x,
                           c.flipY ? -quarter.centre.y : quarter.centre.y, 0.f};
    const core::Rgba32 drawn = drawnAt(object.transform().transformPoint(local));
    EXPECT_TRUE(near(drawn, quarter.drawn, 8)) << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b);
  }
  const core::Vec3 outside = object.transform().transformPoint({1.4f, 0.f, 0.f});
  EXPECT_TRUE(near(drawnAt(outside), kGrey, 8)) << "beside the sprite";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteDrawing,
    testing::Values(SpriteCase{"AtTheCentre", {0.f, 0.f, 5.f}, {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, false, false},
                    SpriteCase{"MovedAndScaled", {-2.f, 0.6f, 5.f}, {0.f, 0.f, 0.f}, {1.5f, 1.f, 1.f}, false, false},
                    SpriteCase{"TurnedAboutZ", {1.f, -0.5f, 5.f}, {0.f, 0.f, 90.f}, {1.f, 1.f, 1.f}, false, false},
                    SpriteCase{"FlippedAcross", {0.f, 0.f, 5.f}, {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, true, false},
                    SpriteCase{"FlippedUpsideDown", {0.5f, 0.f, 5.f}, {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, false, true},
                    SpriteCase{"MirroredByANegativeScale", {0.f, 0.f, 5.f}, {0.f, 0.f, 0.f}, {-1.f, 1.f, 1.f}, false, false}),
    testing_support::CaseName());

using SpritePart = SpriteScene;

TEST_F(SpritePart, ASpriteCutFromPartOfItsTextureShowsThatPartAloneInItsColour) {
  host::GameObject& object = world.createObject("Badge");
  object.transform().setPosition({0.f, 0.f, 5.f});
  auto& renderer = object.addComponent<host::SpriteRenderer>();
  // The green quarter alone, 1 x 1 unit, its pivot at its bottom-left corner.
  renderer.sprite = std::make_shared<host::Sprite>(quarters(), host::Rect{2.f, 0.f, 2.f, 2.f}, core::Vec2{0.f, 0.f}, 2.f);
  renderer.color = {1.f, 1.f, 1.f, 0.5f};
  drawFrame(display);
  EXPECT_TRUE(near(drawnAt({0.5f, 0.5f, 5.f}), {64, 191, 64, 255}, 8)) << "half the green over the grey";
  EXPECT_TRUE(near(drawnAt({-0.3f, 0.5f, 5.f}), kGrey, 8)) << "left of the pivot";
  EXPECT_TRUE(near(drawnAt({0.5f, -0.3f, 5.f}), kGrey, 8)) << "below the pivot";
  EXPECT_TRUE(near(drawnAt({1.3f, 0.5f, 5.f}), kGrey, 8)) << "right of the quarter";
}

TEST_F(SpritePart, ASpritesEdgeTakesNoColourFromTheOppositeEdgeOfItsTexture) {
  // Red along the bottom row, clear above it: the top edge is clear.
  auto texture = std::make_shared<host::Texture>(4, 4);
  texture->fill({0, 0, 0, 0});
  for (int x = 0; x < 4; ++x) texture->setPixel(x, 3, kRed);
  texture->apply();
  host::GameObject& object = world.createObject("Banner");
  object.transform().setPosition({0.f, 0.f, 5.f});
  object.addComponent<host::SpriteRenderer>().sprite =
      std::make_shared<host::Sprite>(texture, host::Rect{0.f, 0.f, 4.f, 4.f}, core::Vec2{0.5f, 0.5f}, 1.f);
  drawFrame(display);
  // 30 pixels a unit: a tenth of a unit is 3 pixels inside the edge.
  EXPECT_TRUE(near(drawnAt({0.f, 1.9f, 5.f}), kGrey, 8)) << "just inside the top edge";
  EXPECT_TRUE(near(drawnAt({-1.9f, 1.f, 5.f}), kGrey, 8)) << "just inside the left edge, above the red";
  EXPECT_TRUE(near(drawnAt({0.f, -1.9f, 5.f}), kRed, 8)) << "just inside the bottom edge";
}

}  // namespace
