/*
 * Checks that pointer, wheel and key input reach the widget drawn at a point. Tests place objects
 * by pixel rectangles measured from the top-left of the screen, let a frame or a draw lay them
 * out, then press, drag and release at screen positions or run scripts. Rectangles read back
 * through rectOf count y upwards, so they are turned over with kHeight before they are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/Button.hpp"
#include "host/ui/ContentSizeFitter.hpp"
#include "host/ui/ListLayout.hpp"
#include "host/ui/ScrollView.hpp"
#include "host/ui/CanvasGroup.hpp"
#include "host/ui/Dropdown.hpp"
#include "host/ui/EventTrigger.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Slider.hpp"
#include "host/ui/Text.hpp"
#include "tests/host/ui/UiFixture.hpp"
#include "tests/support/Required.hpp"

namespace {

using testing_support::UiTest;

class PointerTest : public UiTest {};

TEST_F(PointerTest, AClickAtAButtonsDrawnCentrePressesItAndOneBesideItDoesNot) {
  int clicks = 0;
  placed("Play", {300.f, 200.f, 200.f, 60.f}).addComponent<host::ui::Button>().addClickListener([&] { ++clicks; });
  step();
  // The button covers x 300 to 500 and y 200 to 260, so this point misses it by 10 on the right
  // and the next by 10 above.
  clickAt(510.f, 230.f);
  clickAt(400.f, 190.f);
  EXPECT_EQ(clicks, 0) << "beside and above the button";
  clickAt(400.f, 230.f);
  EXPECT_EQ(clicks, 1);
  // A press on the button is not enough: the release must be over it too.
  pressAt(400.f, 230.f);
  releaseAt(600.f, 400.f);
  EXPECT_EQ(clicks, 1) << "released away from the button";
}

TEST_F(PointerTest, AScriptedClickPressesWhatIsDrawnAtTheCentreOfTheNamedObject) {
  std::vector<std::string> heard;
  placed("Below", {100.f, 100.f, 200.f, 100.f}).addComponent<host::ui::Button>().addClickListener([&] {
    heard.push_back("below");
  });
  // Covers x 150 to 250 and y 120 to 180, which takes in (200, 150), the centre of the button
  // below and the point the script clicks.
  host::GameObject& cover = placed("Cover", {150.f, 120.f, 100.f, 60.f});
  cover.addComponent<host::ui::Button>().addClickListener([&] { heard.push_back("cover"); });
  play("0 click Below\n", 0.1f);
  EXPECT_EQ(heard, std::vector<std::string>{"cover"}) << "the cover lies over the centre of the button below";
  EXPECT_FLOAT_EQ(events->pointerPosition().x, 200.f);
  EXPECT_FLOAT_EQ(events->pointerPosition().y, 150.f);

  cover.addComponent<host::ui::CanvasGroup>().blocksRaycasts = false;
  heard.clear();
  play("0 click Below\n", 0.1f);
  EXPECT_EQ(heard, std::vector<std::string>{"below"}) << "a group that lets the pointer through";
}

TEST_F(PointerTest, ThePointerEntersAndLeavesWhatIsDrawnUnderIt) {
  std::vector<std::string> heard;
  host::GameObject& entry = placed("Entry", {100.f, 100.f, 200.f, 50.f});
  auto& button = entry.addComponent<host::ui::Button>();
  auto& trigger = entry.addComponent<host::ui::EventTrigger>();
  trigger.addPointerEnterListener([&] { heard.push_back("enter"); });
  trigger.addPointerExitListener([&] { heard.push_back("exit"); });
  // Starts outside the entry, so that the move to (150, 120) is a real crossing of its edge.
  pointerAt(10.f, 10.f);
  step();
  pointerAt(150.f, 120.f);
  step();
  EXPECT_EQ(button.state(), host::ui::Selectable::State::Highlighted);
  // Still within x 100 to 300 and y 100 to 150, so this move must not report a second enter.
  pointerAt(160.f, 130.f);
  step();
  pointerAt(500.f, 500.f);
  step();
  EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_EQ(button.state(), host::ui::Selectable::State::Normal);
}

class DropdownPointerTest : public UiTest {
 protected:
  DropdownPointerTest() {
    dropdown = &placed("Quality", {300.f, 100.f, 200.f, 40.f}).addComponent<host::ui::Dropdown>();
    dropdown->options = {"Low", "Medium", "High", "Ultra"};
    dropdown->addValueChangedListener([this](int value) { chosen.push_back(value); });
    // A button drawn after the dropdown, where its list opens.
    placed("Below", {300.f, 150.f, 200.f, 40.f}).addComponent<host::ui::Button>().addClickListener([this] {
      ++belowClicks;
    });
    step();
  }

  host::ui::Dropdown* dropdown = nullptr;
  std::vector<int> chosen;
  int belowClicks = 0;
};

TEST_F(DropdownPointerTest, AClickOnAnOpenListsOptionChoosesItOverWhatLiesBelow) {
  clickAt(400.f, 120.f);
  ASSERT_TRUE(dropdown->isExpanded());
  host::GameObject& item = testing_support::objectNamed(world, "Item 2: High");
  const host::ui::CanvasRect itemRect = host::ui::rectOf(item);
  // The dropdown's bottom is at 100 + 40 = 140 from the top and each item is 40 high, so item 2
  // begins at 220; the subtraction turns that into an upward y.
  EXPECT_FLOAT_EQ(itemRect.top(), kHeight - 140.f - 2.f * 40.f) << "the list opens right below the dropdown";
  // The third item lies 80 pixels below the dropdown's bottom, over the button below.
  clickAt(400.f, 140.f + 2.5f * 40.f);
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_EQ(dropdown->captionText(), "High");
  EXPECT_EQ(belowClicks, 0) << "the open list lies over the button";
  step();
  EXPECT_FALSE(dropdown->isExpanded());
  // While the list was open, item 0 lay here, from 140 to 180. With the list gone the click falls
  // through to the button at 150 to 190.
  clickAt(400.f, 170.f);
  EXPECT_EQ(belowClicks, 1) << "once closed, the button is reached again";
}

TEST_F(DropdownPointerTest, ArrowKeysAndSubmitChooseAndEscapeCloses) {
  clickAt(400.f, 120.f);
  ASSERT_TRUE(dropdown->isExpanded());
  // The highlight goes from option 0 to 1, then 2, then back to 1, which is what submit chooses
  // next. Moving it does not change the value yet: chosen gets its single entry from the submit.
  play("0 key-tap DownArrow\n0.1 key-tap DownArrow\n0.2 key-tap UpArrow\n", 0.3f);
  EXPECT_EQ(dropdown->highlighted(), 1);
  play("0 submit\n", 0.1f);
  EXPECT_EQ(chosen, std::vector<int>{1});
  EXPECT_FALSE(dropdown->isExpanded());
  // Submit now arrives with the list closed. After Escape the list must be shut again and nothing
  // more reported.
  play("0 submit\n0.1 key-tap Escape\n", 0.2f);
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(chosen, std::vector<int>{1}) << "Escape chooses nothing";
}

TEST_F(PointerTest, ASliderFollowsADrag) {
  auto& slider = placed("Volume", {200.f, 300.f, 400.f, 40.f}).addComponent<host::ui::Slider>();
  slider.setRange(-80.f, 0.f);
  step();
  // The handle is 40 wide: its centre travels from 220 to 580.
  pressAt(220.f, 320.f);
  EXPECT_FLOAT_EQ(slider.value(), -80.f);
  // The centre travels 360 pixels for 80 units, so x = 400 is (400 - 220) / 360 = 0.5 of the way:
  // -80 + 40 = -40. The change in y has no effect.
  dragTo(400.f, 330.f);
  EXPECT_NEAR(slider.value(), -40.f, 0.01f);
  dragTo(700.f, 330.f);
  EXPECT_FLOAT_EQ(slider.value(), 0.f) << "past the end";
  releaseAt(700.f, 330.f);
  dragTo(300.f, 330.f);
  EXPECT_FLOAT_EQ(slider.value(), 0.f) << "released: moving no longer drags";
}

TEST_F(PointerTest, AButtonIsDrawnWithItsLabelInsideIt) {
  host::GameObject& button = placed("QuitButton", {300.f, 200.f, 200.f, 60.f});
  button.addComponent<host::ui::Button>();
  host::GameObject& label = world.createObject("Label", &button);
  // Fills the button, so text centred in the label is centred in the button as well.
  label.addComponent<host::ui::RectTransform>().stretch();
  auto& text = label.addComponent<host::ui::Text>();
  text.setText("Quit");
  text.style.alignment = host::TextAnchor::MiddleCenter;
  text.setFontSize(24);
  const host::ui::UiDrawList list = drawn();
  std::size_t glyphs = 0;
  for (const host::ui::UiQuad& quad : list.quads) {
    // Here a texture tells a glyph from the button's plain panel.
    if (quad.texture == nullptr) continue;
    ++glyphs;
    EXPECT_GT(quad.screen.x, 300.f);
    EXPECT_LT(quad.screen.x + quad.screen.width, 500.f);
    EXPECT_GT(quad.screen.y, 200.f);
    EXPECT_LT(quad.screen.y + quad.screen.height, 260.f);
  }
  EXPECT_EQ(glyphs, 4u) << "Q, u, i, t";
  // Stops the test before front() is called on an empty list. Quads come in drawing order, so the
  // first one lies undermost.
  ASSERT_FALSE(list.quads.empty());
  EXPECT_EQ(list.quads.front().texture, nullptr) << "the button's panel lies under its label";
  EXPECT_EQ(list.quads.front().screen, (host::Rect{300.f, 200.f, 200.f, 60.f}));
}

}  // namespace

namespace {

// A 300 × 200 viewport holding a list of ten 50-unit rows, 600 units high.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    host::GameObject& viewport = placed("Saves", {100.f, 100.f, 300.f, 200.f});
    view = &viewport.addComponent<host::ui::ScrollView>();
    host::GameObject& content = world.createObject("Content", &viewport);
    auto& contentRect = content.addComponent<host::ui::RectTransform>();
    // Ten rows of 50 make the content 500 high in a viewport of 200, which leaves 300 to scroll
    // through.
    contentRect.sizeDelta = {0.f, 500.f};
    auto& list = content.addComponent<host::ui::ListLayout>();
    list.stretchAcross = true;
    content.addComponent<host::ui::ContentSizeFitter>();
    view->content = &contentRect;
    for (int i = 0; i < 10; ++i) {
      host::GameObject& row = world.createObject("Row" + std::to_string(i), &content);
      // The list stretches its rows across, so only the height of 50 counts.
      row.addComponent<host::ui::RectTransform>().sizeDelta = {1.f, 50.f};
      // Gives each row one quad to draw, which the clipping test counts.
      row.addComponent<host::ui::Image>().color = {0.5f, 0.5f, 0.5f, 1.f};
    }
    step();
  }

  // Where row `i` is drawn, in screen pixels from the top.
  float rowTop(int i) {
    // Called for the layout it brings up to date, not for the list it returns; the rectangle read
    // next would otherwise be the one from before the last scroll.
    drawn();
    const host::ui::CanvasRect rect = host::ui::rectOf(testing_support::objectNamed(world, "Row" + std::to_string(i)));
    return kHeight - rect.top();
  }

  host::ui::ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, TheContentIsDrawnOnlyInsideTheViewport) {
  const host::ui::UiDrawList list = drawn();
  std::size_t clipped = 0;
  for (const host::ui::UiQuad& quad : list.quads) {
    // A clip of zero width marks a quad that is not clipped. Rows wholly outside the viewport
    // still appear in the list with their clip, so the count is all ten.
    if (quad.clip.width == 0.f) continue;
    ++clipped;
    EXPECT_EQ(quad.clip, (host::Rect{100.f, 100.f, 300.f, 200.f}));
  }
  EXPECT_EQ(clipped, 10u) << "every row is clipped to the viewport";
  EXPECT_FLOAT_EQ(rowTop(0), 100.f);
  EXPECT_FLOAT_EQ(rowTop(9), 550.f) << "below the viewport, clipped away";
}

TEST_F(ScrollViewTest, TheWheelAndADragScrollTheContent) {
  pointerAt(200.f, 200.f);
  world.input().setAxis("Mouse ScrollWheel", -1.f);
  step();
  // The axis keeps what it was set to, so it goes back to 0 after one frame to make a single
  // notch.
  world.input().setAxis("Mouse ScrollWheel", 0.f);
  step();
  EXPECT_NEAR(rowTop(0), 40.f, 0.01f) << "one notch towards the player moves the content up a step";
  // The position is 1 at the top and 0 at the end: 60 of the 300 units scrolled gives 0.8.
  EXPECT_NEAR(view->verticalNormalizedPosition(), 1.f - 60.f / 300.f, 1e-4f);

  // The content follows the pointer one to one, taking row 0 from 40 to 40 - 120 = -80.
  pressAt(200.f, 250.f);
  dragTo(200.f, 130.f);  // 120 pixels up
  releaseAt(200.f, 130.f);
  EXPECT_NEAR(rowTop(0), -80.f, 0.01f);
  pressAt(200.f, 200.f);
  // Only 300 - 60 - 120 = 120 units are left, so a drag of 600 pixels has to stop at the end.
  dragTo(200.f, -400.f);
  releaseAt(200.f, -400.f);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.f) << "no further than the end of the content";
  EXPECT_NEAR(rowTop(9), 300.f - 50.f, 0.01f) << "the last row at the bottom of the viewport";
}

}  // namespace
