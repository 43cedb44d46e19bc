/*
 * Follows a level entry from being filled with a configuration to opening its level.
 * `setLevelItem()` writes the widgets, and `loadThisLevel()` stores the level under the preference
 * "sceneToLoad" and asks the fader for the loading scene, which reads the key, removes it and
 * opens the level. That key is the one link between entry and loading scene, so the tests check it
 * at both ends. They also cover a locked entry, an empty or missing key and a world without a
 * fader.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameflow/LevelItemsConfiguration.hpp"
#include "gameflow/LevelSelectItem.hpp"
#include "host/core/Scenes.hpp"
#include "host/packages/Fader.hpp"
#include "host/packages/LoadingScreen.hpp"
#include "host/platform/Prefs.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Text.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using gameflow::LevelItemsConfiguration;
using gameflow::LevelSelectItem;
using host::ui::Text;

class LevelSelectItemTest : public testing_support::WorldTest {
 protected:
  LevelSelectItemTest() {
    // The scenes are registered but none is opened, so the active index stays -1 until an entry
    // succeeds. "Menu" comes first, so that falling back to "MainMenu" cannot be confused with
    // opening the first scene.
    world.scenes().add("Menu", [](host::World&) {});
    host::packages::LoadingScreen::addScene(world.scenes());
    world.scenes().add("Forest", [](host::World& w) { w.createObject("Trees"); });
    world.scenes().add("MainMenu", [](host::World& w) { w.createObject("Title"); });
  }

  // An entry with all its widgets, filled from `config` as the list would fill its first entry.
  LevelSelectItem& makeEntry(const LevelItemsConfiguration& config) {
    // The widgets have to be assigned before `setLevelItem()` runs below, because it writes into
    // them.
    LevelSelectItem& item = world.construct([&]() -> LevelSelectItem& {
      host::GameObject& entry = world.createObject("Entry");
      auto& made = entry.addComponent<LevelSelectItem>();
      made.LevelImage = &world.createObject("Image", &entry).addComponent<host::ui::Image>();
      made.levelCount = &world.createObject("Count", &entry).addComponent<Text>();
      made.levelName = &world.createObject("Name", &entry).addComponent<Text>();
      made.levelSubName = &world.createObject("SubName", &entry).addComponent<Text>();
      made.lockIcon = &world.createObject("Lock", &entry);
      return made;
    });
    item.setLevelItem(config.levelImage, 1, config.levelName, config.hasSubLevel, config.subLevelName,
                      config.levelToLoad, config.isLocked);
    return item;
  }

  void makeFader() { world.createObject("Fader").addComponent<host::packages::Fader>(); }
};

TEST_F(LevelSelectItemTest, AnEntryShowsItsPictureNumberTitleAndSecondLine) {
  auto picture = std::make_shared<const host::Sprite>(std::make_shared<host::Texture>(4, 2),
                                                      host::Rect{0.f, 0.f, 4.f, 2.f}, core::Vec2{0.5f, 0.5f});
  LevelSelectItem& item = makeEntry({"Night", true, "Camp", false, "Forest", picture});

  EXPECT_EQ(item.LevelImage->sprite, picture);
  EXPECT_EQ(item.levelCount->text(), "1");
  EXPECT_EQ(item.levelName->text(), "Night");
  EXPECT_EQ(item.levelSubName->text(), "Camp");
  EXPECT_TRUE(item.levelSubName->gameObject().activeSelf());
  EXPECT_FALSE(item.lockIcon->activeSelf());
  EXPECT_FALSE(item.isLocked);
  EXPECT_EQ(item.levelToLoad, "Forest");
}

TEST_F(LevelSelectItemTest, AnEntryWithoutSecondLineHidesIt) {
  LevelSelectItem& item = makeEntry({"Night", false, "unused", false, "Forest", nullptr});
  EXPECT_FALSE(item.levelSubName->gameObject().activeSelf());
  // The flag decides, not the text: with `hasSubLevel` false the given "unused" never reaches the
  // widget.
  EXPECT_EQ(item.levelSubName->text(), "");
}

TEST_F(LevelSelectItemTest, ALockedEntryShowsTheLockAndIgnoresPresses) {
  // With a fader present, an unlocked entry would open its level here, so it is the lock alone
  // that stops the press.
  makeFader();
  LevelSelectItem& item = makeEntry({"Night", false, "", true, "Forest", nullptr});
  EXPECT_TRUE(item.lockIcon->activeSelf());
  EXPECT_TRUE(item.isLocked);

  item.loadThisLevel();
  // Three seconds are well past the one second after which the fader would have opened the loading
  // scene.
  runFor(3.f);
  EXPECT_FALSE(world.prefs().hasKey("sceneToLoad"));
  EXPECT_EQ(world.activeSceneIndex(), -1);
  EXPECT_TRUE(logTexts().empty());
}

TEST_F(LevelSelectItemTest, AnOpenEntryGoesThroughTheLoadingSceneToItsLevel) {
  makeFader();
  LevelSelectItem& item = makeEntry({"Night", false, "", false, "Forest", nullptr});
  item.loadThisLevel();
  // The key is stored during the press itself, before a single frame has run.
  EXPECT_EQ(world.prefs().getString("sceneToLoad"), "Forest");

  // The fader opens the loading scene one second later.
  runFor(0.9f);
  EXPECT_FALSE(world.sceneLoadPending());
  // This takes the clock to 1.1 seconds, past the fader's one second; the extra step lets the
  // pending load take place.
  runFor(0.2f);
  step();
  EXPECT_EQ(world.activeSceneName(), "LoadingScreen");

  step(10);
  EXPECT_EQ(world.activeSceneName(), "Forest");
  // The loading scene removes the key once used, so a later visit cannot open an old choice.
  EXPECT_FALSE(world.prefs().hasKey("sceneToLoad"));
}

TEST_F(LevelSelectItemTest, TheLoadingSceneFallsBackToTheMainMenu) {
  // The order matters: the first round ends with the key removed, so the second really starts with
  // nothing stored. The casts give both elements one type, without which the list could not be
  // deduced.
  for (const char* stored : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(stored == nullptr ? "nothing stored" : "empty text stored");
    if (stored != nullptr) world.prefs().setString("sceneToLoad", stored);
    world.loadScene("LoadingScreen");
    step(10);
    EXPECT_EQ(world.activeSceneName(), "MainMenu");
    EXPECT_FALSE(world.prefs().hasKey("sceneToLoad"));
  }
}

TEST_F(LevelSelectItemTest, WithoutAFaderNothingOpensAndTheFailureIsLogged) {
  LevelSelectItem& item = makeEntry({"Night", false, "", false, "Forest", nullptr});
  item.loadThisLevel();
  // Longer than a fade would take, so a late opening would be noticed as well.
  runFor(2.f);
  EXPECT_EQ(world.activeSceneIndex(), -1);
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].level, host::LogLevel::Error);
}

}  // namespace
