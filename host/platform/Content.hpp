#pragma once

#include <filesystem>
#include <string_view>

namespace host {

// The content packed with the application (scenes, settings assets).
class Content {
 public:
  // $GAME_CONTENT_DIR when set and not empty, else the folder the build
  // was configured with.
  static std::filesystem::path directory();

  // directory()/assets/<name>.xml
  static std::filesystem::path settingsAssetFile(std::string_view name);
};

}  // namespace host
