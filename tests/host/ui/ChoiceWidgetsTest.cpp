/*
 * Checks a dropdown and a slider through direct calls and through scripted clicks and keys. The
 * fixture's listeners append to two vectors, so a test sees both the values and how often a change
 * was reported. Two derived widgets override a hook without calling the base, to show that closing
 * the list and answering arrow keys do not rest on those hooks.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "host/core/Time.hpp"
#include "host/input/Input.hpp"
#include "host/ui/CanvasGroup.hpp"
#include "host/ui/Dropdown.hpp"
#include "host/ui/EventSystem.hpp"
#include "host/ui/Slider.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::ui::Dropdown;
using host::ui::Slider;

// A settings panel: a quality dropdown and a volume slider, each recording
// the values its listeners hear, driven by scripts as the runner does.
class ChoiceWidgetsTest : public testing_support::WorldTest {
 protected:
  // The default member initialisers have run by now, so the widgets and both vectors exist before
  // a listener can push into them.
  ChoiceWidgetsTest() {
    // A power of two, so adding up frame times brings no rounding error.
    frameTime = 0.0625f;
    quality.options = {"Low", "Medium", "High"};
    quality.addValueChangedListener([this](int index) { chosen.push_back(index); });
    volume.addValueChangedListener([this](float value) { heard.push_back(value); });
    step();
  }

  host::ui::EventSystem& events = world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  Dropdown& quality = world.createObject("Quality").addComponent<Dropdown>();
  Slider& volume = world.createObject("Volume").addComponent<Slider>();
  std::vector<int> chosen;
  std::vector<float> heard;
};

TEST_F(ChoiceWidgetsTest, ADropdownKeepsItsValueWithinTheOptionsAndReportsOnlyChanges) {
  struct Case {
    int set;
    int value;
  };
  // The options run from 0 to 2, so -5 ends at 0 and 7 at 2. The repeated 2 changes nothing and is
  // not reported, which leaves four reports for five calls.
  const Case cases[] = {{2, 2}, {2, 2}, {-5, 0}, {7, 2}, {1, 1}};
  for (const Case& c : cases) quality.setValue(c.set);
  EXPECT_EQ(quality.value(), 1);
  EXPECT_EQ(quality.captionText(), "Medium");
  EXPECT_EQ(chosen, (std::vector<int>{2, 0, 2, 1}));

  // Without options there is no valid index to clamp to: the value stays 0 and the caption empty.
  auto& empty = world.createObject("Empty").addComponent<Dropdown>();
  empty.setValue(3);
  EXPECT_EQ(empty.value(), 0);
  EXPECT_EQ(empty.captionText(), "");
}

TEST_F(ChoiceWidgetsTest, AClickOpensTheListAndAClickOnAnItemChoosesItAndClosesIt) {
  play("0.1 click Quality\n");
  ASSERT_TRUE(quality.isExpanded());
  // The open list is a child of the dropdown, and its items are named by index and option text.
  // The script below clicks an item by that name, quoted because it holds spaces.
  const host::GameObject* list = quality.gameObject().findChild("Dropdown List");
  ASSERT_NE(list, nullptr);
  std::vector<std::string> items;
  for (const host::GameObject* item : list->children()) items.push_back(item->name());
  EXPECT_EQ(items, (std::vector<std::string>{"Item 0: Low", "Item 1: Medium", "Item 2: High"}));

  play("0.1 click \"Item 2: High\"\n");
  EXPECT_EQ(quality.value(), 2);
  EXPECT_FALSE(quality.isExpanded());
  EXPECT_EQ(world.find("Dropdown List"), nullptr);
  EXPECT_EQ(chosen, (std::vector<int>{2}));
}

TEST_F(ChoiceWidgetsTest, ClickingAnOpenDropdownClosesItUnchangedAndAnInactiveOneStaysShut) {
  play("0.1 click Quality\n0.2 click Quality\n");
  EXPECT_FALSE(quality.isExpanded());
  EXPECT_TRUE(chosen.empty());

  quality.setInteractable(false);
  play("0.1 click Quality\n");
  EXPECT_FALSE(quality.isExpanded());
}

// Game widgets derived from the host's, overriding hooks without calling the base.
struct QuietDropdown : Dropdown {
  // Left empty, so a list that still closes cannot owe it to the base's version of this hook.
  void onDisable() override {}
};
struct BusySlider : Slider {
  // Only counts calls; the arrow keys must move the slider all the same.
  void update() override { ++updates; }
  int updates = 0;
};

TEST_F(ChoiceWidgetsTest, DisablingADerivedDropdownStillClosesItsList) {
  auto& quiet = world.createObject("Quiet").addComponent<QuietDropdown>();
  quiet.options = {"One", "Two"};
  play("0.1 click Quiet\n");
  ASSERT_TRUE(quiet.isExpanded());
  quiet.setEnabled(false);
  step();
  EXPECT_FALSE(quiet.isExpanded());
  EXPECT_EQ(world.find("Dropdown List"), nullptr);
}

TEST_F(ChoiceWidgetsTest, ArrowKeysMoveADerivedSliderWithItsOwnUpdate) {
  auto& busy = world.createObject("Busy").addComponent<BusySlider>();
  // The click selects the slider, then each tap adds a tenth of the range: 0.1, then 0.2.
  play("0.1 click Busy\n0.2 key-tap RightArrow\n0.3 key-tap RightArrow\n");
  EXPECT_NEAR(busy.value(), 0.2f, 1e-6f);
  EXPECT_GT(busy.updates, 0);
}

TEST_F(ChoiceWidgetsTest, ASliderUnderANonInteractableCanvasGroupIgnoresArrowKeys) {
  play("0.1 click Volume\n0.2 key-tap RightArrow\n");
  ASSERT_NEAR(volume.value(), 0.1f, 1e-6f);
  // The slider stays selected from the first script, so it is the group that has to stop the
  // second tap.
  volume.gameObject().addComponent<host::ui::CanvasGroup>().interactable = false;
  play("0.1 key-tap RightArrow\n");
  EXPECT_NEAR(volume.value(), 0.1f, 1e-6f);
}

TEST_F(ChoiceWidgetsTest, ASliderKeepsItsValueWithinItsRangeAndReportsOnlyChanges) {
  volume.setRange(0.f, 2.f);
  struct Case {
    float set;
    float value;
  };
  // With the range 0 to 2, 3 ends at 2 and -1 at 0. NaN leaves the value reading 0, as it did
  // before, so it is not reported, and neither is the second 0.5: six calls, four reports.
  const Case cases[] = {
      {0.5f, 0.5f}, {0.5f, 0.5f}, {3.f, 2.f}, {-1.f, 0.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f},
      {1.5f, 1.5f}};
  for (const Case& c : cases) {
    volume.setValue(c.set);
    EXPECT_FLOAT_EQ(volume.value(), c.value) << c.set;
  }
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 2.f, 0.f, 1.5f}));
  EXPECT_FLOAT_EQ(volume.normalizedValue(), 0.75f);

  volume.setRange(1.f, 0.f);  // the ends given the wrong way round
  EXPECT_FLOAT_EQ(volume.minValue(), 0.f);
  EXPECT_FLOAT_EQ(volume.maxValue(), 1.f);
  // The value was 1.5 from the last case and is pulled down to the new upper end.
  EXPECT_FLOAT_EQ(volume.value(), 1.f);
}

TEST_F(ChoiceWidgetsTest, AWholeNumberSliderRoundsItsValue) {
  volume.setRange(0.f, 10.f);
  volume.setWholeNumbers(true);
  volume.setValue(3.4f);
  EXPECT_FLOAT_EQ(volume.value(), 3.f);
  // 0.66 of the range 0 to 10 is 6.6, which rounds to 7.
  volume.setNormalizedValue(0.66f);
  EXPECT_FLOAT_EQ(volume.value(), 7.f);
}

TEST_F(ChoiceWidgetsTest, ArrowKeysMoveTheSelectedSliderByATenthOfItsRange) {
  play("0.1 key-tap RightArrow\n");  // not selected yet: nothing
  EXPECT_FLOAT_EQ(volume.value(), 0.f);
  play(
      "0.1 click Volume\n"
      "0.2 key-tap RightArrow\n"
      "0.3 key-tap RightArrow\n"
      "0.4 key-tap RightArrow\n"
      "0.5 key-tap LeftArrow\n");
  EXPECT_NEAR(volume.value(), 0.2f, 1e-6f);
  // The reports are 0.1, 0.2, 0.3 and 0.2 again; the click that selects the slider adds none.
  ASSERT_EQ(heard.size(), 4u);

  volume.setWholeNumbers(true);
  volume.setRange(0.f, 5.f);
  // A tenth of this range is only 0.5, yet one tap must reach the next whole number.
  play("0.1 key-tap RightArrow\n");
  EXPECT_FLOAT_EQ(volume.value(), 1.f);
}

}  // namespace
