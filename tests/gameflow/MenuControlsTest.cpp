/*
 * Tests the small components behind the menus: pausing, the described pause entries, volume and
 * quality, keyboard selection and the links. Their fixtures build just the objects a component
 * refers to, assign them, and then call it directly or step the world with simulated input.
 * Pausing is spread over a static flag, `PauseMenu::GameIsPaused`, and the world's time scale, and
 * both outlast a scene change. Failures are read from the captured log, where a missing reference
 * shows up as a single entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "gameflow/Hyperlinks.hpp"
#include "gameflow/MainMenu_KeyboardController.hpp"
#include "gameflow/OptionsMenu.hpp"
#include "gameflow/PauseMenu.hpp"
#include "gameflow/PauseMenuOptions.hpp"
#include "host/audio/AudioMixer.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Time.hpp"
#include "host/input/Input.hpp"
#include "host/platform/Application.hpp"
#include "host/platform/Prefs.hpp"
#include "host/render/Quality.hpp"
#include "host/platform/SettingsAsset.hpp"
#include "host/ui/EventSystem.hpp"
#include "host/ui/Text.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using gameflow::PauseMenu;

class PauseMenuTest : public testing_support::WorldTest {
 protected:
  PauseMenuTest() {
    // Both scenes get a pause menu of their own, because the one in "Level" is gone after the
    // change and the test needs another to resume with.
    world.scenes().add("MainMenu", [](host::World& w) { makePauseMenu(w); });
    world.scenes().add("Level", [](host::World& w) { makePauseMenu(w); });
  }

  static void makePauseMenu(host::World& w) {
    host::GameObject& panel = w.createObject("PausePanel");
    // Hidden from the start, as the first press is expected to show it.
    panel.setActive(false);
    w.createObject("Pause").addComponent<PauseMenu>().pauseMenuUI = &panel;
  }

  // A press takes two frames, one with the button down and one with it up. The second makes the
  // next call count as a new press, so each call toggles the pause once.
  void pressPauseButton() {
    world.input().pressButton("pauseButton");
    step();
    world.input().releaseButton("pauseButton");
    step();
  }

  // `find()` passes over inactive objects, so a null result means that the panel is hidden, even
  // though it still exists.
  bool panelShown() const { return world.find("PausePanel") != nullptr; }
};

TEST_F(PauseMenuTest, TwoPressesPauseAndResume) {
  world.loadScene("Level");
  step();
  ASSERT_FALSE(PauseMenu::GameIsPaused);

  pressPauseButton();
  EXPECT_TRUE(PauseMenu::GameIsPaused);
  EXPECT_TRUE(panelShown());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.f);

  pressPauseButton();
  EXPECT_FALSE(PauseMenu::GameIsPaused);
  EXPECT_FALSE(panelShown());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.f);
}

TEST_F(PauseMenuTest, TheMainMenuOpensStillPausedAndThePauseButtonThereResumes) {
  world.loadScene("Level");
  step();
  pressPauseButton();
  // This opens the scene without resuming, so the flag stays true and the time scale stays 0 in
  // the main menu.
  world.findObjectOfType<PauseMenu>()->LoadMainMenu();
  step();
  EXPECT_EQ(world.activeSceneIndex(), 0);
  EXPECT_TRUE(PauseMenu::GameIsPaused);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.f);

  // The new menu goes by the static flag and not by a state of its own. A flag of its own would
  // start out unpaused, and this press would pause again instead of resuming.
  pressPauseButton();
  EXPECT_FALSE(PauseMenu::GameIsPaused);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.f);
}

TEST_F(PauseMenuTest, QuitQuits) {
  world.createObject("Pause").addComponent<PauseMenu>().quit();
  EXPECT_TRUE(world.application().quitRequested());
}

TEST(PauseStateTest, ANewWorldStartsUnpaused) {
  // The sink is declared before both worlds and so outlives them, catching whatever they log up to
  // their destruction.
  host::CapturingLogSink quiet;
  host::ScopedLogSink scope(quiet);
  {
    host::World first;
    // No panel is assigned, and `Pause()` has to set the flag all the same.
    first.createObject("Pause").addComponent<PauseMenu>().Pause();
    ASSERT_TRUE(PauseMenu::GameIsPaused);
  }
  // The inner block has destroyed the first world, which was never resumed. As the flag is static,
  // it would stay true here unless the change of worlds resets it.
  host::World second;
  EXPECT_FALSE(PauseMenu::GameIsPaused);
}

class PauseMenuOptionsTest : public testing_support::WorldTest {
 protected:
  // `Init()` must come last, since it writes to the two texts and hides the container assigned
  // above it.
  PauseMenuOptionsTest() {
    options.SelectedItemText = &world.createObject("Title").addComponent<host::ui::Text>();
    options.SelectedItemInfoText = &world.createObject("Info").addComponent<host::ui::Text>();
    options.OptionsContainer = &world.createObject("Graphics");
    options.Init();
  }

  std::string title() const { return options.SelectedItemText->text(); }
  std::string info() const { return options.SelectedItemInfoText->text(); }
  bool optionsShown() const { return options.OptionsContainer->activeSelf(); }

  gameflow::PauseMenuOptions& options = world.createObject("Menu").addComponent<gameflow::PauseMenuOptions>();
};

TEST_F(PauseMenuOptionsTest, InitDescribesResume) {
  // Moves both texts and the panel away from their starting state, so that the checks show
  // `Init()` putting all three back.
  options.OnHoverTextChange("Options");
  options.Init();
  EXPECT_EQ(title(), "Resume");
  EXPECT_EQ(info(), "Resumes the Game.");
  EXPECT_FALSE(optionsShown());
}

TEST_F(PauseMenuOptionsTest, EachEntryShowsItsDescriptionAndOnlyOptionsShowsThePanel) {
  struct Case {
    const char* title;
    const char* info;
    bool options;
  };
  // "Options" is listed twice so that "Main Menu" and "Load Game" each follow a visible panel and
  // have to hide it.
  const Case cases[] = {
      {"Options", "Change graphics Options.", true}, {"Main Menu", "Go back to Main Menu.", false},
      {"Options", "Change graphics Options.", true}, {"Load Game", "Load previously Saved Game.", false},
      {"Resume", "Resumes the Game.", false},
  };
  for (const Case& c : cases) {
    options.OnHoverTextChange(c.title);
    EXPECT_EQ(title(), c.title);
    EXPECT_EQ(info(), c.info) << c.title;
    EXPECT_EQ(optionsShown(), c.options) << c.title;
  }
}

TEST_F(PauseMenuOptionsTest, AnUnknownTitleChangesOnlyTheTitle) {
  options.OnHoverTextChange("Options");
  // Titles are matched exactly: a small first letter or a trailing space is enough to miss. The
  // description and the panel then stay as "Options" left them.
  for (const char* unknown : {"Quit", "resume", "Options ", ""}) {
    options.OnHoverTextChange(unknown);
    EXPECT_EQ(title(), unknown);
    EXPECT_EQ(info(), "Change graphics Options.") << '"' << unknown << '"';
    EXPECT_TRUE(optionsShown()) << '"' << unknown << '"';
  }
}

TEST_F(PauseMenuOptionsTest, AnAbsentNameClearsTheTitleOnly) {
  options.OnHoverTextChange("Options");
  // No name at all gives an empty title, the same result as passing an empty text.
  options.OnHoverTextChange(std::nullopt);
  EXPECT_EQ(title(), "");
  EXPECT_EQ(info(), "Change graphics Options.");
  EXPECT_TRUE(optionsShown());
}

using OptionsMenuTest = testing_support::WorldTest;

TEST_F(OptionsMenuTest, VolumeGoesToTheMixerUnchangedAndQualityIsAppliedAtOnce) {
  auto& menu = world.createObject("Options").addComponent<gameflow::OptionsMenu>();
  // The second parameter is there to show that `SetVolume()` leaves the others alone.
  menu.audioMixer = std::make_shared<host::AudioMixer>(std::vector<std::string>{"volume", "music"});
  menu.SetVolume(-35.5f);
  EXPECT_EQ(menu.audioMixer->getFloat("volume"), -35.5f);
  EXPECT_EQ(menu.audioMixer->getFloat("music"), 0.f);

  auto& quality = world.service<host::Quality>();
  // Starts from another level with the expensive changes held back, so that the true checked below
  // must come from `SetQuality()`.
  quality.setLevel(5, false);
  menu.SetQuality(1);
  EXPECT_EQ(quality.level(), 1);
  EXPECT_TRUE(quality.expensiveChangesApplied());
  // The volume goes to the mixer alone and is not remembered in the preferences.
  EXPECT_FALSE(world.prefs().hasKey("volume"));
}

TEST_F(OptionsMenuTest, WithoutAMixerTheVolumeIsReported) {
  world.createObject("Options").addComponent<gameflow::OptionsMenu>().SetVolume(0.f);
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].level, host::LogLevel::Error);
}

class KeyboardControllerTest : public testing_support::WorldTest {
 protected:
  // The event system has to be assigned before the step, or the controller would disable itself.
  // That first step lets it take "Continue" as the selection to keep.
  KeyboardControllerTest() {
    eventSystem.setSelectedGameObject(&first);
    controller.eventSystem = &eventSystem;
    step();
  }

  host::ui::EventSystem& eventSystem =
      world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  host::GameObject& first = world.createObject("Continue");
  host::GameObject& second = world.createObject("Options");
  gameflow::MainMenu_KeyboardController& controller =
      world.createObject("Keys").addComponent<gameflow::MainMenu_KeyboardController>();
};

TEST_F(KeyboardControllerTest, AClickOnEmptySpaceKeepsTheEntrySelected) {
  EXPECT_EQ(controller.currentSelectedGameobject.get(), &first);
  // A click on nothing clears the selection, and the controller puts the remembered entry back in
  // the next frame.
  eventSystem.pointerClick(nullptr);
  step();
  EXPECT_EQ(eventSystem.currentSelectedGameObject(), &first);
}

TEST_F(KeyboardControllerTest, ANewSelectionIsKeptFromThenOn) {
  eventSystem.pointerClick(&second);
  step();
  EXPECT_EQ(controller.currentSelectedGameobject.get(), &second);
  eventSystem.pointerClick(nullptr);
  step();
  EXPECT_EQ(eventSystem.currentSelectedGameObject(), &second);
}

TEST_F(KeyboardControllerTest, TheListsCanHandOverTheNextSelection) {
  // No step follows: both the remembered entry and the event system's selection change during the
  // call. A null entry is ignored and leaves both as they were.
  controller.SetNextSelectedGameobject(&second);
  EXPECT_EQ(controller.currentSelectedGameobject.get(), &second);
  EXPECT_EQ(eventSystem.currentSelectedGameObject(), &second);
  controller.SetNextSelectedGameobject(nullptr);
  EXPECT_EQ(controller.currentSelectedGameobject.get(), &second);
  EXPECT_EQ(eventSystem.currentSelectedGameObject(), &second);
}

TEST_F(KeyboardControllerTest, WithoutAnEventSystemItWarnsAndDisablesItself) {
  auto& orphan = world.createObject("Orphan").addComponent<gameflow::MainMenu_KeyboardController>();
  step();
  EXPECT_FALSE(orphan.enabled());
  // The fixture's own controller runs in the same frame, so a single entry also shows that it
  // stays silent.
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0],
            (host::CapturingLogSink::Entry{host::LogLevel::Warning,
                                           "MainMenu_KeyboardController on Orphan has no event system; it is disabled"}));
}

using HyperlinksTest = testing_support::WorldTest;

TEST_F(HyperlinksTest, EachLinkOpensItsBuildSetting) {
  const std::optional<host::SettingsAsset> links = host::SettingsAsset::load(world.paths(), "links");
  ASSERT_TRUE(links.has_value());
  auto& hyperlinks = world.createObject("Links").addComponent<gameflow::Hyperlinks>();
  std::set<std::string> opened;
  // Each name serves twice, as the message sent to the component and as the key of the expected
  // address in the "links" settings.
  for (const char* link : {"playstore", "instagram", "twitter", "youtube", "discord"}) {
    hyperlinks.gameObject().sendMessage(link);
    // Stops here if nothing was opened, since `back()` on an empty list is undefined.
    ASSERT_FALSE(world.application().openedUrls().empty()) << link;
    EXPECT_EQ(world.application().openedUrls().back(), links->string(link)) << link;
    opened.insert(world.application().openedUrls().back());
  }
  EXPECT_EQ(world.application().openedUrls().size(), 5u);
  // A set drops duplicates, so five elements prove that no two links lead to the same address.
  EXPECT_EQ(opened.size(), 5u);
}

}  // namespace
