#pragma once

#include <memory>
#include <string>

#include "host/render/Sprite.hpp"

namespace gameflow {

// One entry of a level-select list, as the scene designer fills it in.
struct LevelItemsConfiguration {
  std::string levelName;
  bool hasSubLevel = false;
  std::string subLevelName;
  bool isLocked = false;
  std::string levelToLoad;  // scene the entry opens
  std::shared_ptr<const host::Sprite> levelImage;
};

}  // namespace gameflow
