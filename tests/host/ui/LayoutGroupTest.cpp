/*
 * Checks how list and grid groups place their children and how a fitter sizes an object to its
 * content. A test adds children and settings to the fixture's group, calls layOut, and only then
 * reads rectangles, since they are the result of that pass. Rectangles start at their lower-left
 * corner with y upwards, so children stacked downwards have falling y values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/render/Screen.hpp"
#include "host/ui/Canvas.hpp"
#include "host/ui/CanvasLayout.hpp"
#include "host/ui/ContentSizeFitter.hpp"
#include "host/ui/Fonts.hpp"
#include "host/ui/GridLayout.hpp"
#include "host/ui/ListLayout.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/Text.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::ui::CanvasRect;
using host::ui::RectTransform;

// A 400 × 300 group at the canvas's lower-left corner, with children of the given sizes.
class LayoutGroupTest : public testing_support::WorldTest {
 protected:
  LayoutGroupTest() {
    world.service<host::Screen>().setResolution(800, 600);
    root.addComponent<host::ui::Canvas>();
    group.addComponent<RectTransform>().pin({0.f, 0.f}, {0.f, 0.f}, {400.f, 300.f});
  }

  // Names start again at Child0 on each call, so two calls can leave equal names under the group.
  // Tests therefore hold on to the returned pointers instead of searching by name.
  std::vector<host::GameObject*> addChildren(const std::vector<core::Vec2>& sizes) {
    std::vector<host::GameObject*> children;
    for (const core::Vec2& size : sizes) {
      host::GameObject& child = world.createObject("Child" + std::to_string(children.size()), &group);
      child.addComponent<RectTransform>().sizeDelta = size;
      children.push_back(&child);
    }
    return children;
  }

  // Runs the layout pass directly, without a frame. The font is passed in because the height of
  // fitted text comes out of the same pass.
  void layOut() { host::ui::layOutCanvases(world, world.service<host::ui::Fonts>().font()); }

  // The size check keeps want[i] within bounds. ASSERT_EQ leaves only this function, so the
  // calling test carries on after a mismatch.
  static void expectRects(const std::vector<host::GameObject*>& children, const std::vector<CanvasRect>& want) {
    ASSERT_EQ(children.size(), want.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(children[i]->name());
      const CanvasRect got = host::ui::rectOf(*children[i]);
      EXPECT_NEAR(got.x, want[i].x, 1e-3f);
      EXPECT_NEAR(got.y, want[i].y, 1e-3f);
      EXPECT_NEAR(got.width, want[i].width, 1e-3f);
      EXPECT_NEAR(got.height, want[i].height, 1e-3f);
    }
  }

  // Must be declared before group, which takes it as its parent while the members are being
  // initialised in order.
  host::GameObject& root = world.createObject("Canvas");
  host::GameObject& group = world.createObject("Group", &root);
};

TEST_F(LayoutGroupTest, AListPlacesItsChildrenInOrderWithPaddingSpacingAndAlignment) {
  struct Case {
    const char* name;
    host::ui::ListLayout::Direction direction;
    host::TextAnchor alignment;
    bool stretchAcross;
    // One x, y, width, height per child. Vertical from the top: the first child's y is 300 - 20 -
    // 30 = 250, the next 250 - 4 - 40 = 206, the last 206 - 4 - 20 = 182. Horizontal at the lower
    // right: the children and gaps take 330 + 8 = 338, so the first x is 400 - 10 - 338 = 52.
    std::vector<CanvasRect> want;
  };
  using Direction = host::ui::ListLayout::Direction;
  // Padding: left 10, right 10, top 20, bottom 5; spacing 4; children 100×30, 150×40, 80×20.
  const Case cases[] = {
      {"vertical, upper left", Direction::Vertical, host::TextAnchor::UpperLeft, false,
       {{10.f, 250.f, 100.f, 30.f}, {10.f, 206.f, 150.f, 40.f}, {10.f, 182.f, 80.f, 20.f}}},
      {"vertical, upper centre", Direction::Vertical, host::TextAnchor::UpperCenter, false,
       {{150.f, 250.f, 100.f, 30.f}, {125.f, 206.f, 150.f, 40.f}, {160.f, 182.f, 80.f, 20.f}}},
      {"vertical, stretched across", Direction::Vertical, host::TextAnchor::UpperLeft, true,
       {{10.f, 250.f, 380.f, 30.f}, {10.f, 206.f, 380.f, 40.f}, {10.f, 182.f, 380.f, 20.f}}},
      // The block of 98 units is centred in the 275 between the paddings.
      {"vertical, middle left", Direction::Vertical, host::TextAnchor::MiddleLeft, false,
       {{10.f, 161.5f, 100.f, 30.f}, {10.f, 117.5f, 150.f, 40.f}, {10.f, 93.5f, 80.f, 20.f}}},
      {"horizontal, upper left", Direction::Horizontal, host::TextAnchor::UpperLeft, false,
       {{10.f, 250.f, 100.f, 30.f}, {114.f, 240.f, 150.f, 40.f}, {268.f, 260.f, 80.f, 20.f}}},
      {"horizontal, lower right", Direction::Horizontal, host::TextAnchor::LowerRight, false,
       {{52.f, 5.f, 100.f, 30.f}, {156.f, 5.f, 150.f, 40.f}, {310.f, 5.f, 80.f, 20.f}}},
  };
  auto& list = group.addComponent<host::ui::ListLayout>();
  list.padding = {10.f, 10.f, 20.f, 5.f};
  list.spacing = 4.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Walks a copy of the child list, so children leaving the group cannot upset the loop. The
    // frame after it lets them go before the next three are added, as the cases share one group.
    for (host::GameObject* child : std::vector<host::GameObject*>(group.children())) world.destroy(*child);
    step();
    const auto children = addChildren({{100.f, 30.f}, {150.f, 40.f}, {80.f, 20.f}});
    list.direction = c.direction;
    list.childAlignment = c.alignment;
    list.stretchAcross = c.stretchAcross;
    layOut();
    expectRects(children, c.want);
  }
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfAsManyCellsAsFit) {
  auto& grid = group.addComponent<host::ui::GridLayout>();
  grid.cellSize = {100.f, 50.f};
  grid.spacing = 10.f;
  // The children's own 1 x 1 size gives way to the cell size. Three cells take 3 × 100 + 2 × 10 =
  // 320 and a fourth would need 430 of the 400 available, so the fourth child opens a second row
  // at y = 250 - 10 - 50 = 190.
  const auto children = addChildren({{1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}});
  layOut();
  expectRects(children, {{0.f, 250.f, 100.f, 50.f},
                         {110.f, 250.f, 100.f, 50.f},
                         {220.f, 250.f, 100.f, 50.f},
                         {0.f, 190.f, 100.f, 50.f},
                         {110.f, 190.f, 100.f, 50.f}});

  // A given column count replaces the one worked out from the width. The block then starts at (400
  // - 210) / 2 = 95, and the single cell in the last row keeps to the first column instead of
  // being centred by itself.
  grid.columns = 2;
  grid.childAlignment = host::TextAnchor::UpperCenter;  // the 210-unit block centred in 400
  layOut();
  expectRects(children, {{95.f, 250.f, 100.f, 50.f},
                         {205.f, 250.f, 100.f, 50.f},
                         {95.f, 190.f, 100.f, 50.f},
                         {205.f, 190.f, 100.f, 50.f},
                         {95.f, 130.f, 100.f, 50.f}});
}

TEST_F(LayoutGroupTest, AFittedListGrowsWithItsEntriesAndSkipsHiddenOnes) {
  auto& list = group.addComponent<host::ui::ListLayout>();
  list.padding = {0.f, 0.f, 6.f, 6.f};
  list.spacing = 2.f;
  // Replaces the pinned height of 300 with what the list needs, 74 for the first two entries.
  group.addComponent<host::ui::ContentSizeFitter>();
  auto children = addChildren({{100.f, 30.f}, {100.f, 30.f}});
  layOut();
  EXPECT_FLOAT_EQ(host::ui::rectOf(group).height, 6.f + 30.f + 2.f + 30.f + 6.f);

  // The hidden entry sits between a shown one and the two added next, so a gap left for it would
  // push the first new entry down. The total must be 126.
  children[1]->setActive(false);
  const auto more = addChildren({{100.f, 40.f}, {100.f, 40.f}});
  layOut();
  EXPECT_FLOAT_EQ(host::ui::rectOf(group).height, 6.f + 30.f + 2.f + 40.f + 2.f + 40.f + 6.f);
  EXPECT_FLOAT_EQ(host::ui::rectOf(*more[0]).top(), host::ui::rectOf(*children[0]).y - 2.f)
      << "the hidden entry leaves no gap";
}

TEST_F(LayoutGroupTest, AFittedTextTakesTheHeightOfItsWrappedLines) {
  host::GameObject& label = world.createObject("Label", &group);
  // The height of 10 is to be replaced by the fitter, while the width of 120 stays and decides
  // where the text wraps.
  label.addComponent<RectTransform>().pin({0.f, 1.f}, {0.f, 0.f}, {120.f, 10.f});
  auto& text = label.addComponent<host::ui::Text>();
  text.setFontSize(20);
  label.addComponent<host::ui::ContentSizeFitter>();
  text.setText("one");
  layOut();
  // Used as the unit for the wrapped text: more than 2.5 of these means at least three lines,
  // without fixing the exact metrics of the font.
  const float oneLine = host::ui::rectOf(label).height;
  EXPECT_GT(oneLine, 20.f);
  text.setText("one two three four five six seven");
  layOut();
  EXPECT_GT(host::ui::rectOf(label).height, 2.5f * oneLine) << "several lines at 120 units wide";
  EXPECT_FLOAT_EQ(host::ui::rectOf(label).width, 120.f);
}

}  // namespace
