/*
 * Checks the component that carries values from scene to scene, together with the demo components
 * that list those values and switch automatic loading. The fixture opens the Game scene and gets
 * the carrier through the static call. The tests then set values, step the world so that new
 * components start, and look at the rows or the toggle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/World.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Toggle.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/demo/TK_Demo_AutoLoad_Transitor.hpp"
#include "save/demo/TLK2_ValueDisplayer.hpp"
#include "tests/save/SceneFixture.hpp"
#include "tests/support/Required.hpp"

namespace {

using save_tests::SceneTest;

class ValueTransitorTest : public SceneTest {
 protected:
  ValueTransitorTest() {
    open("Game");
    carrier = tlk2::TLK2::ValueTransitor();
  }

  tlk2::TLK2_ValueDisplayer& addDisplayer() {
    return world.createObject("List").addComponent<tlk2::TLK2_ValueDisplayer>();
  }

  // Joins a row's name with its three cells, so an int b of 2 reads "Value int b 2".
  std::vector<std::string> rowsOf(const tlk2::TLK2_ValueDisplayer& displayer) const {
    std::vector<std::string> rows;
    for (host::GameObject* row : displayer.gameObject().children()) {
      std::string text = row->name();
      for (const char* cell : {"typeRes", "idRes", "valueRes"})
        text += " " + testing_support::componentOf<host::ui::Text>(
                          testing_support::required(row->findChild(cell), cell))
                          .text();
      rows.push_back(text);
    }
    return rows;
  }

  // An auto-load switch: a toggle with its auto-load component.
  static tlk2::TK_Demo_AutoLoad_Transitor& addAutoLoadSwitch(host::World& w) {
    host::GameObject& object = w.createObject("AutoLoad");
    host::ui::Toggle& toggle = object.addComponent<host::ui::Toggle>();
    tlk2::TK_Demo_AutoLoad_Transitor& autoLoader = object.addComponent<tlk2::TK_Demo_AutoLoad_Transitor>();
    autoLoader.AutoLoad = toggle;
    return autoLoader;
  }

  tlk2::TLK2_ValueTransitor* carrier = nullptr;
};

// Values are listed only when the displayer is added ahead of the switch, starts in the same step,
// and the toggle is on. After a switch that started a step earlier, the list stays empty for
// either toggle state.
TEST_F(ValueTransitorTest, AnAutoLoadSwitchDecidesWhetherTheDisplayerShowsValuesAtStart) {
  struct Case {
    bool switchStartedFirst;
    bool toggleOn;
    std::size_t rows;
  };
  // The carrier lives through all four cases, and a started switch stores a value of its own in
  // it. Keep the case that counts one row first, while n is the only value.
  for (const Case& c :
       {Case{false, true, 1}, Case{false, false, 0}, Case{true, true, 0}, Case{true, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "switch started first " << c.switchStartedFirst << ", on "
                                    << c.toggleOn);
    carrier->setInt("n", 1);
    tlk2::TLK2_ValueDisplayer* displayer = nullptr;
    tlk2::TK_Demo_AutoLoad_Transitor* autoLoader = nullptr;
    if (c.switchStartedFirst) {
      autoLoader = &addAutoLoadSwitch(world);
      step();
      displayer = &addDisplayer();
    } else {
      displayer = &addDisplayer();
      autoLoader = &addAutoLoadSwitch(world);
    }
    autoLoader->AutoLoad->setIsOn(c.toggleOn);
    displayer->autoload = autoLoader->AutoLoad;
    step();
    EXPECT_EQ(displayer->gameObject().childCount(), c.rows);
    // Both objects are destroyed and the world is stepped, so the next case does not meet the old
    // switch or displayer.
    world.destroy(displayer->gameObject());
    world.destroy(autoLoader->gameObject());
    step();
  }
}

// The first switch turns itself on and stores that in the carrier. SetAutoLoadState then stores
// the toggle's new state, false, which the switch in the next scene takes over instead of turning
// itself on.
TEST_F(ValueTransitorTest, AutoLoadSwitchIsOnInTheCarriersSceneAndCarriedToLaterOnes) {
  sceneExtras["Other"] = [](host::World& w) { addAutoLoadSwitch(w); };
  tlk2::TK_Demo_AutoLoad_Transitor& first = addAutoLoadSwitch(world);
  step();
  EXPECT_TRUE(first.sit);
  EXPECT_TRUE(first.AutoLoad->isOn());
  EXPECT_TRUE(carrier->getBool("AutoLoader"));
  first.AutoLoad->setIsOn(false);
  first.SetAutoLoadState();
  EXPECT_FALSE(carrier->getBool("AutoLoader"));
  open("Other");
  // The later switch is looked up again, since first belonged to the scene that was left.
  tlk2::TK_Demo_AutoLoad_Transitor* later = world.findObjectOfType<tlk2::TK_Demo_AutoLoad_Transitor>();
  ASSERT_NE(later, nullptr);
  EXPECT_TRUE(later->sit);
  EXPECT_FALSE(later->AutoLoad->isOn());
}

// Setting n as a string replaces the int, so reading it as an int gives 0. Three entries remain,
// and n keeps index 2.
TEST_F(ValueTransitorTest, TypedValuesReadBackAndReplaceAcrossTypes) {
  ASSERT_NE(carrier, nullptr);
  carrier->setVector3("v3", {1.5f, 2.25f, -3.f});
  carrier->setVector2("v2", {0.125f, -0.75f});
  carrier->setInt("n", 3);
  carrier->setString("n", "three");
  EXPECT_EQ(carrier->getVector3("v3"), (core::Vec3{1.5f, 2.25f, -3.f}));
  EXPECT_EQ(carrier->getVector2("v2"), (core::Vec2{0.125f, -0.75f}));
  EXPECT_EQ(carrier->getInt("n"), 0);
  EXPECT_EQ(carrier->getString("n"), "three");
  ASSERT_EQ(carrier->lst_CustomValues.size(), 3u);
  EXPECT_EQ(carrier->lst_CustomValues[2].Type, "string");
}

TEST_F(ValueTransitorTest, DisplayerShowsOneRowPerValueInOrder) {
  carrier->setInt("b", 2);
  carrier->setString("a", "x|y");
  carrier->setBool("c", true);
  tlk2::TLK2_ValueDisplayer& displayer = addDisplayer();
  step();
  EXPECT_EQ(rowsOf(displayer),
            (std::vector<std::string>{"Value int b 2", "Value string a x|y", "Value bool c True"}));
  EXPECT_EQ(displayer.gameObject().child(0)->transform().localScale(), core::Vec3::one());
  // Two refreshes without a step in between must not pile up rows: after the step there are again
  // three, not six or nine.
  displayer.refreshValues();
  displayer.refreshValues();
  step();
  EXPECT_EQ(rowsOf(displayer).size(), 3u);
}

TEST_F(ValueTransitorTest, DisplayerWithoutValuesShowsNothing) {
  tlk2::TLK2_ValueDisplayer& displayer = addDisplayer();
  step();
  EXPECT_EQ(displayer.gameObject().childCount(), 0u);
}

}  // namespace
