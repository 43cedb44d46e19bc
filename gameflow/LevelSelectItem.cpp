/*
 * Fills one list entry and later opens its level. setLevelItem writes to whichever widgets are
 * wired and keeps the lock flag and scene name, which loadThisLevel then goes by. The scene is
 * opened indirectly: its name is left in the prefs and the fader is sent to the loading screen.
 */
#include "gameflow/LevelSelectItem.hpp"

#include "host/platform/Log.hpp"
#include "host/core/World.hpp"
#include "host/packages/Fader.hpp"
#include "host/packages/LoadingScreen.hpp"
#include "host/platform/Prefs.hpp"

namespace gameflow {
namespace {

// The designer may leave out a line the list does not use.
void show(const host::Ref<host::ui::Text>& text, std::string value) {
  if (text) text->setText(std::move(value));
}

}  // namespace

void LevelSelectItem::setLevelItem(std::shared_ptr<const host::Sprite> levelImg, int levelC,
                                   const std::string& levelNm, bool hasSubName,
                                   const std::string& levelSubNameText, const std::string& levelToLoadName,
                                   bool locked) {
  if (LevelImage) LevelImage->sprite = std::move(levelImg);
  show(levelCount, std::to_string(levelC));
  show(levelName, levelNm);
  if (hasSubName) {
    show(levelSubName, levelSubNameText);
  } else if (levelSubName) {
    levelSubName->gameObject().setActive(false);
  }
  // Kept even when no lock icon is wired, because loadThisLevel checks this flag and not the icon.
  isLocked = locked;
  levelToLoad = levelToLoadName;
  if (lockIcon) lockIcon->setActive(locked);
}

void LevelSelectItem::loadThisLevel() {
  if (isLocked) return;
  // Stored before the fade is requested, so the name is in place when the loading scene opens.
  world().prefs().setString(host::packages::LoadingScreen::sceneKey, levelToLoad);
  auto* fader = world().findObjectOfType<host::packages::Fader>();
  if (fader == nullptr) {
    host::Log::error("LevelSelectItem on " + gameObject().name() +
                     ": no fader in the scene to open LoadingScreen");
    return;
  }
  fader->FadeIntoLevel(host::packages::LoadingScreen::sceneName);
}

}  // namespace gameflow
