/*
 * Checks how trees, rocks and culture squares behave over frames and what they keep in the map's
 * values. Trees read their destroyed flag at start and write it when felled; squares write their
 * planting state on request and read it back at start. Both build their keys from an object's
 * name, so making a new object with the same name stands in for reloading the map. Scripted draws
 * fix life and seeds, and a frame of 0.25 s keeps the growth sums simple.
 */
#include <gtest/gtest.h>

#include "host/core/Templates.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/platform/Random.hpp"
#include "save/TLK2.hpp"
#include "save/game/TLK2_CG_Game_CultureSquare.hpp"
#include "save/game/TLK2_CG_Game_Tree.hpp"
#include "save/game/TLK2_CG_Player.hpp"
#include "tests/save/SaveFixture.hpp"

namespace {

using tlk2::TLK2;
using tlk2::TLK2_CG_Game_CultureSquare;
using tlk2::TLK2_CG_Game_Tree;

class TreeAndCultureSquareTest : public save_tests::SaveTest {
 protected:
  TreeAndCultureSquareTest() {
    frameTime = 0.25f;
    // The template's object is deliberately called something other than Wheat, so the name check
    // after planting shows that the square renames it.
    world.templates().add("Wheat",
                          [](host::World& w) -> host::GameObject& { return w.createObject("Plant"); });
    addManager();
    TLK2::SelectOrCreateFile("Slot1");
  }

  // A whole tree or rock named `name` with its hit part, after its first frame.
  TLK2_CG_Game_Tree& plant(const char* name, bool isTree) {
    TLK2_CG_Game_Tree* part = nullptr;
    world.construct([&] {
      host::GameObject& whole = world.createObject(name);
      part = &world.createObject("Tree", &whole).addComponent<TLK2_CG_Game_Tree>();
      // Has to be set before the step, because the life drawn in the first frame depends on it.
      part->isTree = isTree;
    });
    step();
    return *part;
  }

  // Runs no frame, so the caller decides when the square starts and can plant before that.
  TLK2_CG_Game_CultureSquare& square(const char* name = "Square_1") {
    auto& made = world.createObject(name).addComponent<TLK2_CG_Game_CultureSquare>();
    made.growthSpeed = 2.f;
    made.growthAmount = 0.1f;  // 0.05 a frame of 0.25 s
    return made;
  }

  // Initialised before the constructor's body runs, so the player exists before the manager is
  // added and the file selected.
  tlk2::TLK2_CG_Player& player = world.createObject("View").addComponent<tlk2::TLK2_CG_Player>();
};

TEST_F(TreeAndCultureSquareTest, TreesAndRocksDrawTheirLifeInTheirOwnRanges) {
  struct Case {
    bool isTree;
    float drawn;
    float life;
  };
  // Draws of 0 and 1 give the ends of each range: 9 to 13 for trees, 10 to 40 for rocks.
  const Case cases[] = {{true, 0.f, 9.f}, {true, 1.f, 13.f}, {false, 0.f, 10.f}, {false, 1.f, 40.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.isTree ? "tree" : "rock") + " drawing " + std::to_string(c.drawn));
    world.random().script({c.drawn});
    EXPECT_FLOAT_EQ(plant("Oak", c.isTree).life, c.life);
  }
}

TEST_F(TreeAndCultureSquareTest, AFelledTreeGivesItsLastHitterSeedsAndIsMarkedDestroyedInTheMap) {
  struct Case {
    const char* name;
    bool isTree;
    std::vector<float> draws;  // tree seeds, wheat chance, wheat seeds
    int treeSeeds;
    int wheatSeeds;
  };
  // A draw of 1 gives 3 tree seeds and 2 wheat seeds. When the wheat chance fails there is no
  // third draw, so Oak_2 lists two.
  const Case cases[] = {
      {"Oak_1", true, {1.f, 0.5f, 1.f}, 3, 2},  // chance drawn 50: seeds
      {"Oak_2", true, {0.f, 0.52f}, 0, 0},      // chance drawn 52: none
      {"Rock_1", false, {}, 0, 0},              // rocks give no seeds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.TreeSeeds = 0;
    player.WheatSeeds = 0;
    TLK2_CG_Game_Tree& tree = plant(c.name, c.isTree);
    tree.player = &player;
    tree.life = 0.f;
    // Queued after plant(), whose own frame draws the life and would otherwise use up the first of
    // these numbers.
    world.random().script(c.draws);
    step();
    EXPECT_EQ(player.TreeSeeds, c.treeSeeds);
    EXPECT_EQ(player.WheatSeeds, c.wheatSeeds);
    // The component sits on a child, yet the whole named parent must go.
    EXPECT_EQ(world.find(c.name), nullptr);
    EXPECT_TRUE(TLK2::getBool(std::string(c.name) + "_Destroyed"));
  }
}

TEST_F(TreeAndCultureSquareTest, ATreeMarkedDestroyedInTheMapRemovesItsWholeObjectAtStart) {
  // The flag must be in place before the tree's first frame, which is when it is read. Elm has no
  // flag and shows that other trees stay.
  TLK2::setBool("Oak_Destroyed", true);
  plant("Oak", true);
  plant("Elm", true);
  EXPECT_EQ(world.find("Oak"), nullptr);
  EXPECT_NE(world.find("Elm"), nullptr);
}

TEST_F(TreeAndCultureSquareTest, WheatIsPlantedSmallGrowsToHalfSizeAndASecondPlantingIsRefused) {
  TLK2_CG_Game_CultureSquare& soil = square();
  soil.instanceWheat();
  ASSERT_TRUE(soil.Wheat);
  host::GameObject& wheat = *soil.Wheat;
  EXPECT_EQ(wheat.name(), "Wheat");
  EXPECT_EQ(wheat.parent(), &soil.gameObject());
  EXPECT_EQ(wheat.transform().localPosition(), core::Vec3::zero());
  EXPECT_FLOAT_EQ(wheat.transform().localScale().x, 0.1f);
  EXPECT_FLOAT_EQ(soil.growthPercent, 0.1f);

  log.clear();
  soil.instanceWheat();
  EXPECT_EQ(logTexts(), std::vector<std::string>{"This culture square is already full"});
  EXPECT_EQ(soil.gameObject().childCount(), 1u);

  // From 0.1, four frames at 0.05 each reach 0.3.
  step(4);
  EXPECT_NEAR(wheat.transform().localScale().y, 0.3f, 1e-5f);
  // Four more frames reach 0.5; without the stop, all twenty would take it to 1.3.
  step(20);
  EXPECT_NEAR(wheat.transform().localScale().z, 0.5f, 1e-5f);  // grows while below 0.5, then stops
  EXPECT_NEAR(soil.growthPercent, 0.5f, 1e-5f);
}

TEST_F(TreeAndCultureSquareTest, ASquareAnswersWithItsWheatAndGetsItBackAtStart) {
  TLK2_CG_Game_CultureSquare& planted = square("Square_1");
  TLK2_CG_Game_CultureSquare& empty = square("Square_2");
  planted.instanceWheat();
  step(2);
  TLK2::AskForInformation();
  EXPECT_TRUE(TLK2::getBool("Square_1_PLANTED"));
  EXPECT_NEAR(TLK2::getFloat("Square_1_PERCENT"), 0.2f, 1e-5f);
  // An empty square stores an explicit false, so existence is checked apart from the value.
  EXPECT_TRUE(TLK2::getValueExists("Square_2_PLANTED"));
  EXPECT_FALSE(TLK2::getBool("Square_2_PLANTED"));

  // The squares go but their stored values stay, ready for the new ones of the same names.
  world.destroy(planted.gameObject());
  world.destroy(empty.gameObject());
  step();
  TLK2_CG_Game_CultureSquare& restored = square("Square_1");
  TLK2_CG_Game_CultureSquare& stillEmpty = square("Square_2");
  step();
  ASSERT_TRUE(restored.Wheat);
  EXPECT_NEAR(restored.Wheat->transform().localScale().x, 0.25f, 1e-5f);  // 0.2, then one frame's growth
  EXPECT_FALSE(stillEmpty.Wheat);
}

}  // namespace
