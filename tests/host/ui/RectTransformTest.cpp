/*
 * Checks the arithmetic that turns anchors, pivot, position and size into rectangles: first for
 * one transform in a given parent, then through nested objects, and last through the canvas scale
 * to pixels on the screen. Canvas rectangles are expected with y counted up from the lower-left
 * corner, while the drawn quads of the last test count y down from the top-left. Where a test goes
 * through a canvas to a rectangle or a quad, it sets the screen's resolution first, because the
 * outermost rectangle follows from it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/render/Screen.hpp"
#include "host/ui/Canvas.hpp"
#include "host/ui/CanvasDrawing.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/RectTransform.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::ui::CanvasRect;
using host::ui::RectTransform;

// The tolerance absorbs float rounding. The checks are EXPECT, not ASSERT, so one failure still
// reports all four numbers.
void expectRect(const CanvasRect& got, const CanvasRect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

class RectTransformTest : public testing_support::WorldTest {};

TEST_F(RectTransformTest, ARectangleLiesInItsParentByItsAnchorsPivotPositionAndSize) {
  struct Case {
    const char* name;
    // sizeDelta is added to the span between the anchors: it is the whole size where the two
    // anchors coincide, and a negative value insets the rectangle where they are apart.
    core::Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    CanvasRect want;  // in a parent of 800 × 600 at the origin
  };
  // Two rows traced. Top-left: the anchor is at (0, 600), the position moves the pivot to (10,
  // 580), and as the pivot is the upper-left corner the lower edge is 580 - 40 = 540. Inset: the
  // span is 800 × 600, so the size is 780 × 560, and the centred pivot shares the rest evenly,
  // leaving 10 at the left and 20 below.
  const Case cases[] = {
      {"pinned at the centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0.f, 0.f}, {100.f, 50.f}, {350.f, 275.f, 100.f, 50.f}},
      {"pinned at the top-left by its top-left", {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {10.f, -20.f}, {200.f, 40.f},
       {10.f, 540.f, 200.f, 40.f}},
      {"pinned at the lower-right by its lower-right", {1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}, {-5.f, 5.f},
       {100.f, 100.f}, {695.f, 5.f, 100.f, 100.f}},
      {"stretched over the parent, inset", {0.f, 0.f}, {1.f, 1.f}, {.5f, .5f}, {0.f, 0.f}, {-20.f, -40.f},
       {10.f, 20.f, 780.f, 560.f}},
      {"stretched across the top", {0.f, 1.f}, {1.f, 1.f}, {.5f, 1.f}, {0.f, -10.f}, {-100.f, 60.f},
       {50.f, 530.f, 700.f, 60.f}},
      {"stretched over the middle half, pivot at its lower-left", {.25f, .25f}, {.75f, .75f}, {0.f, 0.f},
       {10.f, 10.f}, {0.f, 0.f}, {210.f, 160.f, 400.f, 300.f}},
  };
  // One transform serves all the cases. Each case assigns all five fields, so nothing carries over
  // from the case before; a new field in the table needs its assignment in the loop too.
  auto& place = world.createObject("Widget").addComponent<RectTransform>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    place.anchorMin = c.anchorMin;
    place.anchorMax = c.anchorMax;
    place.pivot = c.pivot;
    place.anchoredPosition = c.position;
    place.sizeDelta = c.sizeDelta;
    expectRect(place.placedIn({0.f, 0.f, 800.f, 600.f}), c.want);
  }
}

TEST_F(RectTransformTest, NestedRectanglesComposeUpToTheCanvas) {
  world.service<host::Screen>().setResolution(800, 600);
  host::GameObject& root = world.createObject("Canvas");
  root.addComponent<host::ui::Canvas>();
  host::GameObject& panel = world.createObject("Panel", &root);
  // Only the size is given, so the expected place rests on the default centred anchors and pivot:
  // (800 - 400) / 2 = 200 and (600 - 300) / 2 = 150.
  panel.addComponent<RectTransform>().setSize(400.f, 300.f);
  host::GameObject& inner = world.createObject("Inner", &panel);
  // The insets are left, bottom, right, top: x is 200 + 10, y is 150 + 20, the width 400 - 10 - 30
  // = 360 and the height 300 - 20 - 40 = 240.
  inner.addComponent<RectTransform>().stretch(10.f, 20.f, 30.f, 40.f);
  host::GameObject& corner = world.createObject("Corner", &inner);
  // The given point is both anchor and pivot. Inner's upper-right corner is (570, 410), the offset
  // moves it to (565, 405), and taking off the size gives (515, 385).
  corner.addComponent<RectTransform>().pin({1.f, 1.f}, {-5.f, -5.f}, {50.f, 20.f});
  host::GameObject& plain = world.createObject("Plain", &corner);  // no rectangle of its own

  expectRect(host::ui::rectOf(panel), {200.f, 150.f, 400.f, 300.f});
  expectRect(host::ui::rectOf(inner), {210.f, 170.f, 360.f, 240.f});
  expectRect(host::ui::rectOf(corner), {515.f, 385.f, 50.f, 20.f});
  // An object without a RectTransform takes over its parent's rectangle, so widgets below it still
  // have something to be placed in.
  expectRect(host::ui::rectOf(plain), host::ui::rectOf(corner));
}

TEST_F(RectTransformTest, EachScalerModeScalesTheCanvasForTheScreen) {
  struct Case {
    const char* name;
    host::ui::Canvas::ScaleMode mode;
    float factor;
    // 0 follows the width alone and 1 the height alone; values between blend the two ratios.
    float match;
    float screenWidth, screenHeight;
    float want;
  };
  using Mode = host::ui::Canvas::ScaleMode;
  // The ratios are taken against 1920 × 1080, the canvas's default reference, which the test
  // leaves alone. The blend is geometric: 3840 × 540 gives ratios 2 and 0.5, whose even blend is
  // 1, where a plain average would give 1.25.
  const Case cases[] = {
      {"constant, full HD", Mode::ConstantPixelSize, 2.f, 0.f, 1920.f, 1080.f, 2.f},
      {"constant, small", Mode::ConstantPixelSize, 2.f, 0.f, 640.f, 360.f, 2.f},
      {"by width, the reference", Mode::ScaleWithScreenSize, 1.f, 0.f, 1920.f, 1080.f, 1.f},
      {"by width, half", Mode::ScaleWithScreenSize, 1.f, 0.f, 960.f, 1080.f, 0.5f},
      {"by height, half", Mode::ScaleWithScreenSize, 1.f, 1.f, 1920.f, 540.f, 0.5f},
      {"by height, twice", Mode::ScaleWithScreenSize, 1.f, 1.f, 1000.f, 2160.f, 2.f},
      {"blend, wide and low", Mode::ScaleWithScreenSize, 1.f, 0.5f, 3840.f, 540.f, 1.f},
      {"blend, both twice", Mode::ScaleWithScreenSize, 1.f, 0.5f, 3840.f, 2160.f, 2.f},
  };
  auto& canvas = world.createObject("Canvas").addComponent<host::ui::Canvas>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas.scaleMode = c.mode;
    canvas.scaleFactor = c.factor;
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFor(c.screenWidth, c.screenHeight), c.want, 1e-4f);
  }
}

// A panel pinned 100 units in from the canvas's top-left, 200 × 50 units,
// drawn on two screens: the reference one and one half its size.
TEST_F(RectTransformTest, AWidgetIsDrawnWhereTheScaledCanvasPutsItOnTheScreen) {
  host::GameObject& root = world.createObject("Canvas");
  auto& canvas = root.addComponent<host::ui::Canvas>();
  canvas.scaleMode = host::ui::Canvas::ScaleMode::ScaleWithScreenSize;
  // Both screens below have this reference's proportions, so width and height give the same scale
  // and the match setting makes no difference.
  canvas.referenceResolution = {1600.f, 900.f};
  host::GameObject& panel = world.createObject("Panel", &root);
  panel.addComponent<RectTransform>().pin({0.f, 1.f}, {100.f, -100.f}, {200.f, 50.f});
  panel.addComponent<host::ui::Image>().color = {1.f, 0.f, 0.f, 1.f};
  struct Case {
    int width, height;
    host::Rect want;
  };
  // The panel's top edge is 100 units below the canvas's top, which becomes y = 100 once y counts
  // downward. On the half-size screen the scale is 0.5, so position and size are halved alike.
  const Case cases[] = {{1600, 900, {100.f, 100.f, 200.f, 50.f}}, {800, 450, {50.f, 50.f, 100.f, 25.f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    world.service<host::Screen>().setResolution(c.width, c.height);
    host::ui::UiDrawList list;
    host::ui::drawCanvases(world, list);
    // Has to stop the test on failure, since the next line indexes the first quad. The image is
    // the one thing drawn here; the canvas and the transforms add no quads.
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].screen, c.want);
  }
}

}  // namespace
