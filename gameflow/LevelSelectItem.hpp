#pragma once

#include <memory>
#include <string>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/render/Sprite.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Text.hpp"

namespace gameflow {

// One entry of the level-select list: shows a level's picture, number, title
// and optional second line, and opens the level through the loading scene.
class LevelSelectItem : public host::Component {
 public:
  host::Ref<host::ui::Image> LevelImage;
  host::Ref<host::ui::Text> levelCount;
  host::Ref<host::ui::Text> levelName;
  host::Ref<host::ui::Text> levelSubName;
  host::Ref<host::GameObject> lockIcon;
  bool isLocked = false;
  std::string levelToLoad;

  void setLevelItem(std::shared_ptr<const host::Sprite> levelImg, int levelC, const std::string& levelNm,
                    bool hasSubName, const std::string& levelSubNameText, const std::string& levelToLoadName,
                    bool locked);
  // Does nothing while locked.
  void loadThisLevel();
};

}  // namespace gameflow
