#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/World.hpp"
#include "host/ui/Text.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_ValueDisplayer.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "tests/save/SceneFixture.hpp"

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

  std::vector<std::string> rowsOf(const tlk2::TLK2_ValueDisplayer& displayer) const {
    std::vector<std::string> rows;
    for (host::GameObject* row : displayer.gameObject().children()) {
      std::string text = row->name();
      for (const char* cell : {"typeRes", "idRes", "valueRes"})
        text += " " + row->findChild(cell)->getComponent<host::ui::Text>()->text();
      rows.push_back(text);
    }
    return rows;
  }

  tlk2::TLK2_ValueTransitor* carrier = nullptr;
};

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
