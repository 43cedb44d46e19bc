/*
 * Checks the game flow around the levels: main menu, pause panel, options, level exits and the way
 * back through Continue. Tests either click on a found object or play an input script, then step
 * the world and look at the active scene, the stored preferences, the screen fade and the log. The
 * link between them is the stored level index: an exit writes it and Continue turns it into a
 * scene. A last test creates its own worlds to check that mixer state does not pass from one to
 * the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "content/Catalogue.hpp"
#include "gameflow/ContinueGame.hpp"
#include "gameflow/LevelChangeVolume.hpp"
#include "gameflow/MoveScene.hpp"
#include "gameflow/OptionsMenu.hpp"
#include "gameflow/PauseMenu.hpp"
#include "host/core/Scenes.hpp"
#include "host/input/Input.hpp"
#include "host/input/InputScript.hpp"
#include "host/platform/Application.hpp"
#include "host/platform/Paths.hpp"
#include "host/platform/Prefs.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Quality.hpp"
#include "host/render/Screen.hpp"
#include "host/ui/CanvasGroup.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Button.hpp"
#include "host/ui/EventTrigger.hpp"
#include "host/ui/Text.hpp"
#include "tests/support/Required.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

class GameFlowScenesTest : public testing_support::WorldTest {
 protected:
  // Only registers the content; each test opens its own scene, and some set the frame time first.
  GameFlowScenesTest() { content::registerAll(world); }

  void open(std::string_view scene) {
    world.loadScene(scene);
    // A requested scene becomes active in the next step, so objects can be looked up only after
    // it.
    step();
  }

  // How dark the exit's screen-wide fade makes the picture: 0 clear, 1 black.
  float fadeShown() {
    // Levels name their fade differently, so both names are tried and the first one found decides.
    for (const char* name : {"FadeImage", "Overlay"}) {
      host::GameObject* fade = world.find(name);
      if (fade == nullptr) continue;
      float alpha = testing_support::componentOf<host::ui::Image>(*fade).canvasRenderer().alpha();
      // A group scales what its image shows: an image at 0.8 in a group at 0.5 darkens the picture
      // by 0.4.
      if (const auto* group = fade->getComponent<host::ui::CanvasGroup>()) alpha *= group->alpha();
      return alpha;
    }
    ADD_FAILURE() << "no fade in " << world.activeSceneName();
    // Outside the range of 0 to 1, so the callers' comparisons fail as well.
    return -1.f;
  }

  // The scenes a level's exit leads to.
  std::string exitTarget() {
    // Exits come in two kinds: one holds the scene's name, the other its index, which is turned
    // into a name here. An empty result means the scene has no exit.
    if (auto* moveScene = world.findObjectOfType<gameflow::MoveScene>()) return moveScene->loadlevel;
    if (auto* changer = world.findObjectOfType<gameflow::levelChanger>())
      return world.scenes().nameOf(changer->s);
    return {};
  }
};

TEST_F(GameFlowScenesTest, TheMainMenuComesFirstAndPlayOpensTheFirstLevel) {
  EXPECT_EQ(world.scenes().nameOf(0), "MainMenu");
  open("MainMenu");
  world.find("Play")->getComponent<host::ui::Button>()->click();
  step();
  EXPECT_EQ(world.activeSceneName(), "Level 1.1");
}

TEST_F(GameFlowScenesTest, AScriptedClickOnPlayInTheMainMenuOpensTheFirstLevel) {
  open("MainMenu");
  // Due at 0.02 s, which is the time of the first frame below; the remaining frames let the click
  // take effect and the level load.
  host::InputScript script = host::InputScript::parse("0.02 click Play\n");
  for (int frame = 1; frame <= 3; ++frame) {
    script.apply(world.input(), frame * 0.02);
    step();
  }
  EXPECT_EQ(world.activeSceneName(), "Level 1.1");
}

// The main menu's script, played as the game runner plays it: the scenes it passes
// through in order, and whether the game was paused at the given script times.
TEST_F(GameFlowScenesTest, TheMainMenuScriptPlaysTheFirstLevelGoesBackAndContinuesWhereItLeft) {
  frameTime = 1.f / 60.f;
  open("MainMenu");
  host::InputScript script = host::InputScript::load(world.paths().content / "scripts/MainMenu.input");
  // Taken while the main menu is open, since the Options object looked up here belongs to that
  // scene. The mixer is read again after the script has ended.
  const auto mixer =
      testing_support::componentOf<gameflow::OptionsMenu>(testing_support::objectNamed(world, "Options")).audioMixer;
  ASSERT_NE(mixer, nullptr);
  std::vector<std::string> scenes{world.activeSceneName()};
  std::vector<bool> paused;
  // Must stay in ascending order, because the loop waits for one time after another. Each is
  // sampled at the first frame that reaches it: 3.5 s at frame 210.
  const double pausedAt[] = {3.5, 5.0, 13.25, 14.5};
  std::size_t nextCheck = 0;
  // At most 960 frames, or 16 s of play, unless the script quits the game earlier.
  for (int frame = 1; frame <= 16 * 60 && !world.application().quitRequested(); ++frame) {
    const double now = frame * static_cast<double>(frameTime);
    script.apply(world.input(), now);
    step();
    if (world.activeSceneName() != scenes.back()) scenes.push_back(world.activeSceneName());
    if (nextCheck < std::size(pausedAt) && now >= pausedAt[nextCheck]) {
      paused.push_back(gameflow::PauseMenu::GameIsPaused);
      ++nextCheck;
    }
  }
  EXPECT_EQ(scenes, (std::vector<std::string>{"MainMenu", "Level 1.1", "LVL 1", "MainMenu", "LVL 1"}));
  EXPECT_EQ(paused, (std::vector<bool>{true, false, true, false}));
  EXPECT_TRUE(world.application().quitRequested());
  // The index stored by the first level's exit, which Continue resolves to LVL 1.
  EXPECT_EQ(world.prefs().getInt("activelevel"), 9);
  EXPECT_EQ(world.service<host::Quality>().level(), 1);
  EXPECT_EQ(mixer->getFloat("volume"), -8.f);
  const auto texts = logTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "Open URL: https://play.google.com/store/apps/developer?id=Lanternfall+Studio"),
            texts.end());
  for (const auto& entry : log.entries()) EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;

  // Keeps only the lines about what is seen, pausing and the exit, in log order. No prefix is the
  // start of another, so a line is not added twice.
  std::vector<std::string> timeline;
  for (const std::string& text : texts) {
    for (const char* prefix : {"Sees: ", "Paused", "Resumed", "The player is at the exit"}) {
      if (text.starts_with(prefix)) timeline.push_back(text);
    }
  }
  // The second pause has no "Resumed" before the main menu: the pause outlasts the scene change
  // and ends only after Continue has opened LVL 1.
  EXPECT_EQ(timeline, (std::vector<std::string>{
                          "Sees: the main menu with 1 of 8 levels open; Continue opens Level 1.1",
                          "Sees: Level 1.1: the player sets off for the exit",
                          "Paused: the pause panel is open",
                          "Resumed",
                          "The player is at the exit; the screen fades out",
                          "Sees: LVL 1: the player sets off for the exit",
                          "Paused: the pause panel is open",
                          "Sees: the main menu with 1 of 8 levels open; Continue opens LVL 1; paused until the "
                          "pause button is pressed",
                          "Resumed",
                          "Sees: LVL 1: the player sets off for the exit",
                      }));
}

TEST_F(GameFlowScenesTest, EveryLevelExitStoresTheIndexThatContinuesInTheSceneItOpens) {
  int levels = 0;
  for (int index = 0; index < world.scenes().count(); ++index) {
    open(world.scenes().nameOf(index));
    const std::string target = exitTarget();
    // Scenes without an exit, such as menus, are not counted as levels.
    if (target.empty()) continue;
    ++levels;
    EXPECT_TRUE(world.scenes().indexOf(target).has_value()) << world.activeSceneName();
    auto* moveScene = world.findObjectOfType<gameflow::MoveScene>();
    // Only an exit that stores an index can be checked against Continue, and one that leads to the
    // main menu has no next level to continue in.
    if (moveScene == nullptr || target == "MainMenu") continue;
    EXPECT_EQ(gameflow::ContinueGame::sceneForLevel(moveScene->levelIndex), target)
        << world.activeSceneName();
  }
  // Guards the loop itself: if exits were no longer found, the checks above would be skipped in
  // silence.
  EXPECT_EQ(levels, 10);
}

TEST_F(GameFlowScenesTest, ThePlayerWalksIntoTheExitAndTheContinueButtonLeadsBackThere) {
  open("Level 1.1");
  runFor(9.f);
  EXPECT_EQ(world.activeSceneName(), "LVL 1");
  EXPECT_EQ(world.prefs().getInt("activelevel"), 9);

  open("MainMenu");
  world.find("Continue")->getComponent<host::ui::Button>()->click();
  step(10);
  EXPECT_EQ(world.activeSceneName(), "LVL 1");
}

TEST_F(GameFlowScenesTest, TheCameraWatchesThePlayerWalkAndTheScreenDarkensOnlyOnceTheExitIsReached) {
  for (const char* level : {"LVL 2", "RavenHolm"}) {
    SCOPED_TRACE(level);
    open(level);
    runFor(2.f);
    const host::Camera* camera = host::Camera::main(world);
    ASSERT_NE(camera, nullptr);
    const core::Vec3 seen = camera->worldToScreenPoint(testing_support::objectNamed(world, "Player").transform().position());
    const host::Screen& screen = world.service<host::Screen>();
    // Depth must be positive, because a point behind the camera can also project to coordinates
    // inside the screen.
    EXPECT_GT(seen.z, 0.f);
    EXPECT_TRUE(seen.x > 0.f && seen.x < static_cast<float>(screen.width())) << seen.x;
    EXPECT_TRUE(seen.y > 0.f && seen.y < static_cast<float>(screen.height())) << seen.y;
    EXPECT_EQ(fadeShown(), 0.f);

    // That makes 6 s in all, about 1.5 s after the exit was reached: the fade is under way but the
    // next scene has not opened.
    runFor(4.f);  // the player reached the exit at about 4.5 s
    EXPECT_EQ(world.activeSceneName(), level);
    EXPECT_GT(fadeShown(), 0.3f);
  }
}

TEST_F(GameFlowScenesTest, ThePausePanelOpensOnResumeAndDescribesTheEntryUnderThePointer) {
  open("LVL 2");
  world.input().pressButton("pauseButton");
  step();
  ASSERT_TRUE(gameflow::PauseMenu::GameIsPaused);
  auto text = [&](const char* name) { return testing_support::componentOf<host::ui::Text>(testing_support::objectNamed(world, name)).text(); };
  EXPECT_EQ(text("SelectedItem"), "Resume");
  EXPECT_EQ(text("SelectedItemInfo"), "Resumes the Game.");
  // Null stands for a panel that is not showing; the graphics options appear only when the pointer
  // is over their entry.
  EXPECT_EQ(world.find("GraphicsOptions"), nullptr);

  testing_support::componentOf<host::ui::EventTrigger>(testing_support::objectNamed(world, "Options")).pointerEnter();
  EXPECT_EQ(text("SelectedItem"), "Options");
  EXPECT_EQ(text("SelectedItemInfo"), "Change graphics Options.");
  EXPECT_NE(world.find("GraphicsOptions"), nullptr);

  // No step follows: the click runs its handlers at once, so the pause has to be over when the
  // call returns.
  world.find("Resume")->getComponent<host::ui::Button>()->click();
  EXPECT_FALSE(gameflow::PauseMenu::GameIsPaused);
  EXPECT_EQ(world.find("PausePanel"), nullptr);
}

TEST_F(GameFlowScenesTest, TheGameFlowScenesAreBuiltWithoutComplaints) {
  for (const char* scene : {"MainMenu", "Level 1.1", "RavenHolm", "_glide", "LoadingScreen"}) {
    open(scene);
    step(3);
  }
  for (const auto& entry : log.entries()) EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;
}

TEST(GameFlowScenesAcrossWorldsTest, ANewWorldStartsWithTheMasterVolumeUntouched) {
  // This test has no fixture, so it captures the log itself. The sink is declared before the
  // worlds and therefore outlives them.
  host::CapturingLogSink quiet;
  host::ScopedLogSink scope(quiet);
  for (int run = 0; run < 2; ++run) {
    host::World world;
    content::registerAll(world);
    world.loadScene("MainMenu");
    world.step(0.02f);
    auto* options = world.findObjectOfType<gameflow::OptionsMenu>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->audioMixer->getFloat("volume"), 0.f) << "run " << run;
    // Left changed on purpose: if the mixer were shared between worlds, the second run would start
    // at -40 instead of 0.
    options->SetVolume(-40.f);
  }
}

}  // namespace
