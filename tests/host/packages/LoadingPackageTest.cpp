/*
 * Tests the ways a game moves between scenes and screens: a loader with a progress panel, a timed
 * fader, a loading scene that takes its target from the preferences, and a menu screen initialised
 * on opening. The fixture registers two scenes without opening either. A requested scene opens in
 * a step after the request, so the tests step the world and check what has happened by then.
 * Requests for an unknown scene must leave an error in the log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/animation/Animator.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Time.hpp"
#include "host/packages/Fader.hpp"
#include "host/packages/LoadingScreen.hpp"
#include "host/packages/MenuScreen.hpp"
#include "host/packages/ProgressSceneLoader.hpp"
#include "host/platform/Prefs.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::packages::ProgressSceneLoader;

// Counts the "Init" calls of the screen it sits on.
class InitCounter : public host::Component {
 public:
  int inits = 0;
  void Init() { ++inits; }
  // Offers Init to the host under its name. The table is static, so it is built once and shared by
  // all counters.
  const host::Operations& operations() const override {
    static const host::OperationTable<InitCounter> table{{{"Init", &InitCounter::Init}}};
    return table;
  }
};

class LoadingPackageTest : public testing_support::WorldTest {
 protected:
  LoadingPackageTest() {
    world.scenes().add("Start", [](host::World&) {});
    // The object left behind lets a test prove that the scene was really built and not just named
    // active.
    world.scenes().add("Target", [](host::World& w) { w.createObject("Arrived"); });
  }

  ProgressSceneLoader& makeLoader() {
    return world.construct([&]() -> ProgressSceneLoader& {
      host::GameObject& object = world.createObject("Loader");
      host::GameObject& panel = world.createObject("Panel", &object);
      // Starts hidden, so a test can tell whether LoadScene switched it on.
      panel.setActive(false);
      auto& loader = object.addComponent<ProgressSceneLoader>();
      loader.loadingPanel = &panel;
      return loader;
    });
  }
};

TEST_F(LoadingPackageTest, TheLoaderShowsItsPanelAndProgressesToTheScene) {
  ProgressSceneLoader& loader = makeLoader();
  loader.loadFrames = 4;
  loader.LoadScene("Target");
  EXPECT_TRUE(loader.loadingPanel->activeSelf());
  EXPECT_FLOAT_EQ(loader.progress(), 0.f);
  std::vector<float> progress;
  for (int frame = 0; frame < 4; ++frame) {
    step();
    progress.push_back(loader.progress());
  }
  // Four load frames give steps of a quarter, which floats hold exactly. The scene is not open at
  // progress 1 yet; that takes one more step.
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
  step();
  EXPECT_EQ(world.activeSceneName(), "Target");
  EXPECT_NE(world.find("Arrived"), nullptr);
}

TEST_F(LoadingPackageTest, TheLoaderRefusesAnUnknownScene) {
  ProgressSceneLoader& loader = makeLoader();
  loader.LoadScene("Nowhere");
  step(10);
  EXPECT_FALSE(loader.loadingPanel->activeSelf());
  EXPECT_EQ(loader.sceneLoading(), "");
  // No scene was opened before, so -1 shows that the refused request has not changed anything. The
  // panel must stay hidden as well, or the player would be stuck behind it.
  EXPECT_EQ(world.activeSceneIndex(), -1);
  EXPECT_EQ(log.entries().at(0).level, host::LogLevel::Error);
}

TEST_F(LoadingPackageTest, TheFaderPlaysItsFadeAndOpensTheSceneOneSecondLaterEvenWhilePaused) {
  auto& fader = world.construct([&]() -> host::packages::Fader& {
    host::GameObject& object = world.createObject("Fader");
    auto& made = object.addComponent<host::packages::Fader>();
    made.animator = &object.addComponent<host::Animator>();
    return made;
  });
  frameTime = 0.25f;
  // With game time stopped, the fader has to count unscaled time. Three frames make 0.75 s, too
  // early; the fourth reaches 1 s and asks for the scene, which opens in the step after.
  world.time().setTimeScale(0.f);
  fader.FadeIntoLevel("Target");
  EXPECT_TRUE(fader.animator->isTriggerSet("FadeOut"));
  step(3);
  EXPECT_FALSE(world.sceneLoadPending());
  step();
  EXPECT_TRUE(world.sceneLoadPending());
  step();
  EXPECT_EQ(world.activeSceneName(), "Target");
}

TEST_F(LoadingPackageTest, TheLoadingSceneForgetsTheKeyEvenWhenItsSceneIsUnknown) {
  host::packages::LoadingScreen::addScene(world.scenes());
  // The loading scene reads its target from this key. The key must be gone even after a failed
  // load, so that the bad name is not used again next time.
  world.prefs().setString("sceneToLoad", "Nowhere");
  world.loadScene("LoadingScreen");
  step(10);
  EXPECT_EQ(world.activeSceneName(), "LoadingScreen");
  EXPECT_FALSE(world.prefs().hasKey("sceneToLoad"));
  EXPECT_EQ(log.entries().at(0).level, host::LogLevel::Error);
}

TEST_F(LoadingPackageTest, AMenuScreenIsInitialisedEachTimeItOpens) {
  auto& counter = world.construct([&]() -> InitCounter& {
    host::GameObject& screen = world.createObject("Screen");
    screen.setActive(false);
    screen.addComponent<host::packages::MenuScreen>();
    return screen.addComponent<InitCounter>();
  });
  EXPECT_EQ(counter.inits, 0);
  // The first opening counts like later ones, and the count is checked after closing, so an Init
  // on deactivation would fail too.
  for (int opening = 1; opening <= 2; ++opening) {
    counter.gameObject().setActive(true);
    step();
    counter.gameObject().setActive(false);
    EXPECT_EQ(counter.inits, opening);
  }
}

}  // namespace
