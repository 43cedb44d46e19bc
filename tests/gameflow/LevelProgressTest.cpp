/*
 * Checks how menu components turn numbers in the preference store into unlocked buttons and a
 * scene to open. The store is the state they share: `LevelSystem` looks at "l1" to "l8" in every
 * frame, `LevelSelection` locks entries by "levelAt", and `ContinueGame` reads "activelevel" once
 * and hands the matching scene name to a `ProgressSceneLoader`. `DeletePlayerPrefs` empties the
 * same store. Tests write the keys and build the components first, then step the world so that the
 * components see them; a key written after that step reaches `LevelSystem` but not `ContinueGame`.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "gameflow/ContinueGame.hpp"
#include "gameflow/DeletePlayerPrefs.hpp"
#include "gameflow/LevelSelection.hpp"
#include "gameflow/LevelSystem.hpp"
#include "gameflow/Menu.hpp"
#include "host/core/Scenes.hpp"
#include "host/input/Input.hpp"
#include "host/packages/ProgressSceneLoader.hpp"
#include "host/platform/Application.hpp"
#include "host/platform/Prefs.hpp"
#include "host/ui/Button.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using gameflow::ContinueGame;
using gameflow::LevelSelection;
using gameflow::LevelSystem;
using host::ui::Button;

class LevelProgressTest : public testing_support::WorldTest {
 protected:
  Button& makeButton(const std::string& name, bool interactable) {
    auto& button = world.createObject(name).addComponent<Button>();
    button.setInteractable(interactable);
    return button;
  }

  // A level system whose eight buttons all start locked.
  LevelSystem& makeLevelSystem() {
    // The button references are filled inside the callback, so they are in place before any frame
    // runs the component.
    return world.construct([&]() -> LevelSystem& {
      auto& system = world.createObject("Levels").addComponent<LevelSystem>();
      // The buttons are eight separate fields, so their addresses are gathered here for the loop
      // to fill. Slot and array index match: `buttons[1]` is `btn2`, the button for key "l2".
      host::Ref<Button>* slots[] = {&system.btn1, &system.btn2, &system.btn3, &system.btn4,
                                    &system.btn5, &system.btn6, &system.btn7, &system.btn8};
      for (std::size_t i = 0; i < 8; ++i) {
        Button& button = makeButton("Level" + std::to_string(i + 1), false);
        *slots[i] = &button;
        buttons[i] = &button;
      }
      return system;
    });
  }

  // Call `makeLevelSystem()` first: until then the array holds null pointers, which this loop
  // would dereference.
  std::vector<bool> interactableButtons() const {
    std::vector<bool> states;
    for (const Button* button : buttons) states.push_back(button->interactable());
    return states;
  }

  // Buttons that all start interactable, as the designer made them.
  LevelSelection& makeLevelSelection(int count) {
    // Since the buttons start interactable, a false read back later was set by the selection and
    // is not left from the setup.
    return world.construct([&]() -> LevelSelection& {
      auto& selection = world.createObject("Select").addComponent<LevelSelection>();
      for (int i = 0; i < count; ++i) selection.lvlButtons.push_back(&makeButton("Entry", true));
      return selection;
    });
  }

  static std::vector<bool> interactable(const LevelSelection& selection) {
    std::vector<bool> states;
    for (const auto& button : selection.lvlButtons) states.push_back(button->interactable());
    return states;
  }

  host::packages::ProgressSceneLoader& makeLoader() {
    return world.createObject("Loader").addComponent<host::packages::ProgressSceneLoader>();
  }

  // The continue button with its own button widget, and the scene loader.
  ContinueGame& makeContinueButton() {
    // The widget and `ContinueGame` sit on the same object, and the tests connect nothing
    // themselves: a `click()` on the widget has to reach `ContinueGame` on its own.
    return world.construct([&]() -> ContinueGame& {
      host::GameObject& object = world.createObject("Continue");
      object.addComponent<Button>();
      return object.addComponent<ContinueGame>();
    });
  }

  std::array<Button*, 8> buttons{};
};

TEST_F(LevelProgressTest, FreshStoreUnlocksOnlyTheFirstLevelAndContinuesFromTheFirstScene) {
  world.scenes().add("Level 1.1", [](host::World&) {});
  makeLevelSystem();
  LevelSelection& selection = makeLevelSelection(4);
  auto& loader = makeLoader();
  ContinueGame& continueGame = makeContinueButton();
  step();

  EXPECT_EQ(interactableButtons(),
            (std::vector<bool>{true, false, false, false, false, false, false, false}));
  // The store was empty, so this 1 was written by the level system itself.
  EXPECT_EQ(world.prefs().getInt("l1"), 1);
  // A missing "levelAt" gives the same result as a stored 2, one open entry. A stored 0 or 1 would
  // lock the first entry as well, as the case table for `levelAt` shows.
  EXPECT_EQ(interactable(selection), (std::vector<bool>{true, false, false, false}));

  continueGame.gameObject().getComponent<Button>()->click();
  EXPECT_EQ(continueGame.levelname, "Level 1.1");
  EXPECT_EQ(loader.sceneLoading(), "Level 1.1");
  step(10);
  EXPECT_EQ(world.activeSceneName(), "Level 1.1");
}

TEST_F(LevelProgressTest, LevelSystemUnlocksEachReachedLevelAndLogsForTheSecondAndThird) {
  makeLevelSystem();
  world.prefs().setInt("l2", 1);
  // The 4 shows that values above 1 unlock too, and the 0 for "l5" that a key which merely exists
  // does not.
  world.prefs().setInt("l3", 4);
  world.prefs().setInt("l5", 0);
  world.prefs().setInt("l8", 1);
  step(3);

  EXPECT_EQ(interactableButtons(), (std::vector<bool>{true, true, true, false, false, false, false, true}));
  // Three frames give three entries for each text: the messages are repeated in every frame in
  // which the key is set, not just when the button unlocks.
  EXPECT_EQ(log.count("hmm"), 3u);
  EXPECT_EQ(log.count("hmm1"), 3u);
}

TEST_F(LevelProgressTest, LevelSystemSeesAKeyWrittenWhileTheMenuIsOpenAndNeverLocksAgain) {
  LevelSystem& system = makeLevelSystem();
  step();
  EXPECT_EQ(system.var, 0);
  EXPECT_FALSE(logged("hmm"));

  world.prefs().setInt("l2", 1);
  step();
  EXPECT_EQ(system.var, 1);
  EXPECT_TRUE(buttons[1]->interactable());
  EXPECT_EQ(log.count("hmm"), 1u);

  // Taking the key back lowers `var` and stops the message, but the button stays unlocked, because
  // nothing sets it back to locked.
  world.prefs().setInt("l2", 0);
  step();
  EXPECT_EQ(system.var, 0);
  EXPECT_TRUE(buttons[1]->interactable());
  EXPECT_EQ(log.count("hmm"), 1u);
}

TEST_F(LevelProgressTest, LevelSelectionLocksTheLevelsBeyondLevelAt) {
  struct Case {
    int levelAt;
    std::vector<bool> expected;
  };
  // Entries open from the front, `levelAt` - 1 of them, held between none and the whole list: 5
  // opens four of the six, 2 opens one, 0 and 1 open none, and 9 opens all six.
  const Case cases[] = {
      {5, {true, true, true, true, false, false}},     {0, {false, false, false, false, false, false}},
      {1, {false, false, false, false, false, false}}, {2, {true, false, false, false, false, false}},
      {9, {true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    world.prefs().setInt("levelAt", c.levelAt);
    // A new selection with fresh interactable buttons is built for each case, so no lock is
    // carried over from the case before.
    LevelSelection& selection = makeLevelSelection(6);
    step();
    EXPECT_EQ(interactable(selection), c.expected) << "levelAt " << c.levelAt;
  }
}

TEST_F(LevelProgressTest, ContinueOpensTheSceneOfTheStoredLevel) {
  struct Case {
    int activelevel;
    const char* scene;
  };
  // Scene names do not follow the stored number: 2 opens "LVL 3", while 9 and 10 open "LVL 1" and
  // "LVL 2". The values tried outside 2 to 10, a negative one included, fall back to "Level 1.1".
  const Case cases[] = {
      {0, "Level 1.1"},  {1, "Level 1.1"},      {11, "Level 1.1"},       {-3, "Level 1.1"},
      {2, "LVL 3"},      {3, "_ForestNight"},   {4, "_ForestNightCamp"}, {5, "RavenHolm"},
      {6, "_SnowFight"}, {7, "_MountainClimb"}, {8, "_glide"},           {9, "LVL 1"},
      {10, "LVL 2"},
  };
  auto& loader = makeLoader();
  for (const Case& c : cases) {
    world.prefs().setInt("activelevel", c.activelevel);
    // The level is read once per component, so changing the key under an existing one would have
    // no effect; each case needs its own.
    ContinueGame& continueGame = makeContinueButton();
    step();
    continueGame.LoadScene();
    EXPECT_EQ(continueGame.levelname, c.scene) << "activelevel " << c.activelevel;
  }
  // Unregistered scenes are refused by the loader itself.
  EXPECT_EQ(loader.sceneLoading(), "");
}

TEST_F(LevelProgressTest, ContinueReadsTheLevelOnceBeforeItsFirstFrame) {
  world.prefs().setInt("activelevel", 10);
  ContinueGame& continueGame = makeContinueButton();
  step();
  world.prefs().setInt("activelevel", 2);
  // This second frame gives the component a chance to pick up the 2. It must keep the 10 it read
  // at first, which stands for "LVL 2".
  step();
  continueGame.LoadScene();
  EXPECT_EQ(continueGame.activelevel, 10);
  EXPECT_EQ(continueGame.levelname, "LVL 2");
}

TEST_F(LevelProgressTest, ContinueOpensTheSceneThroughTheProgressLoader) {
  // "Menu" takes the first place in the build order, so arriving in "LVL 3" shows that the scene
  // is found by name and not by position.
  world.scenes().add("Menu", [](host::World&) {});
  world.scenes().add("LVL 3", [](host::World& w) { w.createObject("Arrived"); });
  world.prefs().setInt("activelevel", 2);
  makeLoader();
  ContinueGame& continueGame = makeContinueButton();
  step();
  continueGame.gameObject().getComponent<Button>()->click();
  step(10);
  EXPECT_EQ(world.activeSceneName(), "LVL 3");
  EXPECT_NE(world.find("Arrived"), nullptr);
}

TEST_F(LevelProgressTest, ContinueWithoutAProgressLoaderLoadsNothingAndSaysSo) {
  world.scenes().add("Level 1.1", [](host::World&) {});
  ContinueGame& continueGame = makeContinueButton();
  step();
  // Emptied here so that the single entry counted below can come only from the load attempt.
  log.clear();
  continueGame.LoadScene();
  step(10);
  // An index of -1 means that no scene has been opened at all.
  EXPECT_EQ(world.activeSceneIndex(), -1);
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].level, host::LogLevel::Error);
}

TEST_F(LevelProgressTest, PressingAEmptiesTheStoreAndLevelOneComesBackTheNextFrame) {
  makeLevelSystem();
  world.createObject("Wipe").addComponent<gameflow::DeletePlayerPrefs>();
  world.prefs().setInt("l4", 1);
  world.prefs().setString("Subtitles", "on");
  step();
  ASSERT_EQ(world.prefs().getInt("l1"), 1);

  // The level system runs before the wipe in the frame of the press.
  world.input().pressKey("A");
  step();
  EXPECT_FALSE(world.prefs().hasKey("l1"));
  EXPECT_FALSE(world.prefs().hasKey("l4"));
  // The wipe takes the whole store, including keys that have nothing to do with levels.
  EXPECT_FALSE(world.prefs().hasKey("Subtitles"));

  // With the key up, the level system finds the store empty and writes "l1" again, as it does on a
  // fresh start. "l4" is lost for good.
  world.input().releaseKey("A");
  step();
  EXPECT_EQ(world.prefs().getInt("l1"), 1);
  EXPECT_FALSE(world.prefs().hasKey("l4"));
}

TEST_F(LevelProgressTest, HoldingAWipesOnlyOnTheFrameOfThePress) {
  world.createObject("Wipe").addComponent<gameflow::DeletePlayerPrefs>();
  world.input().pressKey("A");
  step();
  // Written while the key is still down. If holding it counted as pressing, one of the next two
  // frames would remove this entry.
  world.prefs().setInt("kept", 1);
  step(2);
  EXPECT_TRUE(world.prefs().hasKey("kept"));
}

TEST_F(LevelProgressTest, PlayOpensTheNextSceneInBuildOrderAndQuitQuits) {
  // Scenes take their build order from the order of these calls, so "Level 1.1" is the one after
  // "MainMenu" and therefore what `PlayGame()` opens.
  world.scenes().add("MainMenu",
                     [](host::World& w) { w.createObject("Menu").addComponent<gameflow::Menu>(); });
  world.scenes().add("Level 1.1", [](host::World&) {});
  world.loadScene("MainMenu");
  step();
  auto* menu = world.findObjectOfType<gameflow::Menu>();
  ASSERT_NE(menu, nullptr);
  menu->QuitGame();
  // The application's own entry comes last, so `QuitGame()` has to log "quit" before it asks the
  // application to quit.
  EXPECT_EQ(logTexts().back(), "Application quit requested");
  EXPECT_TRUE(logged("quit"));
  EXPECT_TRUE(world.application().quitRequested());

  // A quit request is just recorded and the world can still be stepped, so the same menu serves
  // for the second half.
  menu->PlayGame();
  step();
  EXPECT_EQ(world.activeSceneName(), "Level 1.1");
}

}  // namespace
