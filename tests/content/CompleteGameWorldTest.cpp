/*
 * Exercises the example game's World scene by placing the player's body, pressing keys and
 * buttons, and reading counters, help text and log. The fixture opens the scene and selects a
 * slot, and its helpers step the world so that each input is seen before a test looks at the
 * result. The portal tests build on the same fixture and move between two scenes, checking what
 * the slot keeps of each. Random values are scripted where an exact yield is expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Catalogue.hpp"
#include "host/audio/AudioSource.hpp"
#include "host/core/World.hpp"
#include "host/input/Cursor.hpp"
#include "host/input/Input.hpp"
#include "host/platform/Random.hpp"
#include "host/ui/Text.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/game/TLK2_CG_Game_CultureSquare.hpp"
#include "save/game/TLK2_CG_Game_Manager.hpp"
#include "save/game/TLK2_CG_Player.hpp"
#include "save/game/TLK2_CG_Scenes.hpp"
#include "tests/support/Required.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using testing_support::componentOf;
using testing_support::objectNamed;
using tlk2::TLK2;
using tlk2::TLK2_CG_Scenes;

// The example game's World scene as designed, in the slot "Slot1".
class CompleteGameWorldTest : public testing_support::WorldTest {
 protected:
  CompleteGameWorldTest() {
    // 1/16 s is exact in binary, so frame times add up without rounding: four frames are exactly
    // one axe swing of 0.25 s.
    frameTime = 0.0625f;
    content::registerAll(world);
    open(TLK2_CG_Scenes::kWorldScene);
    TLK2::SelectOrCreateFile("Slot1");
  }

  // The load takes place at the start of a step; the second step gives the new scene a further
  // frame before a test looks at it.
  void open(const char* scene) {
    world.loadScene(scene);
    step(2);
  }

  // Looked up on each call, so after a scene change it gives the new scene's player. References
  // taken before the change must not be used after it.
  tlk2::TLK2_CG_Player& player() const {
    return testing_support::required(world.findObjectOfType<tlk2::TLK2_CG_Player>(), "the player");
  }
  host::Transform& body() const { return player().gameObject().parent()->transform(); }

  // Puts the body at (x, z) of the path, the view tilted down by `pitch` degrees.
  void standAt(float x, float z, float pitch) {
    // Position belongs to the body and pitch to the player below it. Both are set before the
    // single step, so the frame's ray starts from the right place in the right direction.
    body().setPosition({x, 0.f, z});
    player().transform().setLocalEulerAngles({pitch, 0.f, 0.f});
    step();
  }

  // One frame with the key down and one with it up, so that a second tap of the same key counts as
  // a new press.
  void tapKey(const char* key) {
    world.input().pressKey(key);
    step();
    world.input().releaseKey(key);
    step();
  }

  // Folds visibility and wording into one string, so a single comparison covers both.
  std::string help() const {
    const host::GameObject& text = *player().cultureHelpText;
    return text.activeSelf() ? componentOf<host::ui::Text>(text).text() : "(hidden)";
  }

  tlk2::TLK2_CG_Game_CultureSquare& square() const {
    return componentOf<tlk2::TLK2_CG_Game_CultureSquare>(objectNamed(world, "CultureSquare_01"));
  }
};

TEST_F(CompleteGameWorldTest, LookingAtTheSoilTellsWhatCanBeDoneThereAndEDoesIt) {
  tlk2::TLK2_CG_Player& p = player();
  standAt(36.f, 0.f, 45.f);
  EXPECT_EQ(help(), "Please collect more seeds from trees before plant wheat.");
  // Cleared so that the comparison below sees only what this key press logs.
  log.clear();
  tapKey("E");
  EXPECT_EQ(logTexts(), std::vector<std::string>{"You don't have enough wheat seeds"});
  EXPECT_FALSE(square().Wheat);

  p.WheatSeeds = 1;
  // The help text follows the seed count only when a frame has run.
  step();
  EXPECT_EQ(help(), "Press E to plant wheat.");
  tapKey("E");
  EXPECT_EQ(p.WheatSeeds, 0);
  ASSERT_TRUE(square().Wheat);
  EXPECT_EQ(help(), "Please wait until the wheat grow...");

  runFor(4.5f);  // grown to half size
  EXPECT_EQ(help(), "Press E to collect wheat.");
  world.random().script({1.f});  // the most seeds a harvest gives: 3
  tapKey("E");
  EXPECT_EQ(p.Wheat, 1);
  EXPECT_EQ(p.WheatSeeds, 3);
  EXPECT_FALSE(square().Wheat);
  EXPECT_EQ(help(), "Press E to plant wheat.");
}

TEST_F(CompleteGameWorldTest, TheHelpTextHidesOnOtherThingsAndStaysWhenTheRayHitsNothing) {
  standAt(36.f, 0.f, 45.f);
  EXPECT_EQ(help(), "Please collect more seeds from trees before plant wheat.");
  // Relies on the text left by the check before it: a ray without a hit changes nothing, so the
  // old wording has to be still there.
  standAt(36.f, -6.f, -80.f);  // the sky: nothing is hit
  EXPECT_EQ(help(), "Please collect more seeds from trees before plant wheat.");
  standAt(0.f, 0.f, 0.f);  // a tree
  EXPECT_EQ(help(), "(hidden)");
}

TEST_F(CompleteGameWorldTest, TheAxeCountsWoodAndRockOnlyWithinReachAndOneHitPerSwing) {
  tlk2::TLK2_CG_Player& p = player();
  struct Case {
    const char* what;
    float x;
    float z;
    int wood;
    int rock;
  };
  // The first swing of the left button: at a tree 1.1 ahead, at a rock 0.75 ahead, at a tree out of reach.
  const Case cases[] = {{"tree", 0.f, 0.f, 2, 0}, {"rock", 18.f, 0.f, 0, 1}, {"far tree", 3.f, -1.f, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.wood = 0;
    p.rock = 0;
    // Without this wait the click of the next case would fall into the swing of the previous one
    // and not count.
    runFor(0.25f);  // the swing before is over
    standAt(c.x, c.z, 0.f);
    // Fixes the yield so that the tree gives exactly 2 wood.
    world.random().script({1.f, 0.f});  // most wood, least damage
    world.input().pressMouse(0);
    step();
    world.input().releaseMouse(0);
    step();
    EXPECT_EQ(p.wood, c.wood);
    EXPECT_EQ(p.rock, c.rock);
  }
  // Held down, the axe hits once per swing of 0.25 s.
  p.wood = 0;
  standAt(6.f, 0.f, 0.f);
  world.input().pressMouse(0);
  runFor(1.f);
  world.input().releaseMouse(0);
  step();
  // One second holds about four swings; at one or two wood each that makes 4 to 8.
  EXPECT_GE(p.wood, 4);
  EXPECT_LE(p.wood, 8);
  EXPECT_TRUE(componentOf<host::AudioSource>(objectNamed(world, "Tree_03")).isPlaying());
}

TEST_F(CompleteGameWorldTest, BuildModeShowsThePreviewAndBuildsACultureOnlyWithEnoughWoodAndRock) {
  tlk2::TLK2_CG_Player& p = player();
  standAt(40.f, 0.f, 0.f);
  tapKey("B");
  EXPECT_TRUE(p.BuildMode);
  EXPECT_TRUE(p.Preview->activeSelf());
  EXPECT_TRUE(p.CultureCraft->activeSelf());
  EXPECT_FALSE(p.AxeAnimation->gameObject().activeSelf());
  const core::Vec3 preview = p.Preview->transform().position();
  EXPECT_NEAR(preview.x, 40.f, 1e-4f);
  // The preview stands 3 ahead of the body, which is at z = 0, and takes its height from the
  // terrain at that spot.
  EXPECT_NEAR(preview.z, 3.f, 1e-4f);
  EXPECT_FLOAT_EQ(preview.y, p.terrain->heightAt(preview));

  struct Case {
    int wood;
    int rock;
    bool builds;
  };
  // The cases straddle the price of 20 wood and 30 rock. One short of either builds nothing and
  // costs nothing, the exact price leaves 0 and 0, and 45 with 70 leaves 25 and 40.
  const Case cases[] = {{19, 30, false}, {20, 29, false}, {20, 30, true}, {45, 70, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wood) + " wood, " + std::to_string(c.rock) + " rock");
    p.wood = c.wood;
    p.rock = c.rock;
    const int before = p.totalCulture;
    world.input().pressMouse(0);
    step();
    world.input().releaseMouse(0);
    step();
    EXPECT_EQ(p.totalCulture, before + (c.builds ? 1 : 0));
    EXPECT_EQ(p.wood, c.builds ? c.wood - 20 : c.wood);
    EXPECT_EQ(p.rock, c.builds ? c.rock - 30 : c.rock);
  }
  // Two of the four cases build, and the player has not moved, so the second culture stands where
  // the preview was first seen.
  const host::GameObject& culture = objectNamed(world, "Culture 2");
  EXPECT_NEAR(core::Vec3::distance(culture.transform().position(), preview), 0.f, 1e-4f);
  EXPECT_NE(world.find("Culture 1"), nullptr);

  tapKey("B");
  EXPECT_FALSE(p.Preview->activeSelf());
  EXPECT_TRUE(p.AxeAnimation->gameObject().activeSelf());
}

TEST_F(CompleteGameWorldTest, EscapeFreesThePointerAndGivesItBack) {
  tlk2::TLK2_CG_Player& p = player();
  tapKey("Escape");
  EXPECT_TRUE(p.inEsc);
  EXPECT_TRUE(world.cursor().visible());
  EXPECT_EQ(world.cursor().lockState(), host::Cursor::LockMode::None);
  tapKey("Escape");
  EXPECT_FALSE(p.inEsc);
  EXPECT_FALSE(world.cursor().visible());
  EXPECT_EQ(world.cursor().lockState(), host::Cursor::LockMode::Locked);
}

TEST_F(CompleteGameWorldTest, ThePlayersCountersAreSlotValuesAndItsCulturesAMapValue) {
  tlk2::TLK2_CG_Player& p = player();
  // The values all differ, so two counters swapped on the way through the slot would show.
  p.wood = 5;
  p.rock = 6;
  p.Wheat = 7;
  p.TreeSeeds = 8;
  p.WheatSeeds = 9;
  p.totalCulture = 2;
  componentOf<tlk2::TLK2_CG_Game_Manager>(objectNamed(world, "Game Manager")).save();
  // Opening the scene afresh puts designed values back, so the numbers compared below can only
  // come from the slot. The slot is selected before the map is loaded, and the steps let the
  // restore finish.
  open(TLK2_CG_Scenes::kWorldScene);
  TLK2::SelectOrCreateFile("Slot1");
  TLK2::LoadFromMap(TLK2_CG_Scenes::kWorldMap);
  step(2);
  tlk2::TLK2_CG_Player& back = player();
  EXPECT_EQ(std::vector<int>(
                {back.wood, back.rock, back.Wheat, back.TreeSeeds, back.WheatSeeds, back.totalCulture}),
            std::vector<int>({5, 6, 7, 8, 9, 2}));
}

TEST_F(CompleteGameWorldTest, TheGameManagerPlaysEverySoundAtTheMenusVolume) {
  // The fixture has already opened the scene once, so it is opened again after the volume is set,
  // giving a new manager the chance to apply it.
  TLK2::ValueTransitor()->setFloat("GAME_SOUND", 0.4f);
  open(TLK2_CG_Scenes::kWorldScene);
  const auto& manager = componentOf<tlk2::TLK2_CG_Game_Manager>(objectNamed(world, "Game Manager"));
  // Equal counts show that the manager holds the scene's full set of sources, not just some of
  // them.
  EXPECT_EQ(manager.sources.size(), world.findObjectsOfType<host::AudioSource>().size());
  for (const host::AudioSource* source : world.findObjectsOfType<host::AudioSource>())
    EXPECT_FLOAT_EQ(source->volume(), 0.4f) << source->name();
}

class CompleteGamePortalTest : public CompleteGameWorldTest {
 protected:
  // Walks the body into the portal's volume and waits for the next scene.
  void walkThroughPortal(float portalX) {
    // A frame outside the volume comes first, so that the next position is an entry into it: for
    // the portal at 44 the body goes from 41 to 44.
    body().setPosition({portalX - 3.f, 0.f, 0.f});
    step();
    body().setPosition({portalX, 0.f, 0.f});
    step(3);
  }

  bool slotHasMap(const char* map) { return TLK2::CheckIfMapExists(map); }
};

TEST_F(CompleteGamePortalTest, TheFirstPassOpensTheRockWorldAsDesignedAndTheSecondBringsBackTheWorldAsLeft) {
  world.destroy(objectNamed(world, "Tree_01"));
  // Lets the destroyed tree leave the scene before the portal saves the map; otherwise it could be
  // saved as still standing.
  step();
  walkThroughPortal(44.f);
  EXPECT_EQ(world.activeSceneName(), TLK2_CG_Scenes::kRockWorldScene);
  EXPECT_TRUE(slotHasMap(TLK2_CG_Scenes::kWorldMap));
  EXPECT_FALSE(logged("Loaded in a new scene"));  // no map of the rock world yet: its scene as designed
  EXPECT_NEAR(body().position().x, 0.f, 1e-4f);   // at its spawn point
  // The flag set for the passage must be cleared on arrival, and the new body must carry the tag
  // the next portal looks for.
  EXPECT_FALSE(TLK2::ValueTransitor()->getBool("sitchedWorld"));
  EXPECT_TRUE(player().gameObject().parent()->compareTag("Player"));

  world.destroy(objectNamed(world, "Rock_01"));
  step();
  walkThroughPortal(12.f);
  EXPECT_EQ(world.activeSceneName(), TLK2_CG_Scenes::kWorldScene);
  EXPECT_TRUE(logged("Loaded in a new scene"));
  EXPECT_EQ(world.find("Tree_01"), nullptr);  // felled before: still gone
  EXPECT_NE(world.find("Tree_02"), nullptr);
  EXPECT_NEAR(body().position().x, 40.f, 1e-4f);
  EXPECT_NEAR(body().position().z, 0.f, 1e-4f);

  walkThroughPortal(44.f);  // the rock world again, now from its map
  EXPECT_EQ(world.activeSceneName(), TLK2_CG_Scenes::kRockWorldScene);
  EXPECT_EQ(world.find("Rock_01"), nullptr);
  EXPECT_NE(world.find("Rock_02"), nullptr);
}

TEST_F(CompleteGamePortalTest, OnlyThePlayersBodySetsThePortalOff) {
  // Same walk as in the test above with only the tag changed, so the tag alone decides the
  // outcome.
  body().gameObject().setTag("Untagged");
  walkThroughPortal(44.f);
  EXPECT_EQ(world.activeSceneName(), TLK2_CG_Scenes::kWorldScene);
  EXPECT_FALSE(TLK2::ValueTransitor()->getBool("sitchedWorld"));
}

}  // namespace
