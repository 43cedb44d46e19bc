#pragma once

#include <filesystem>
#include <string_view>

namespace host {

// The content packed with the application (settings assets, input scripts),
// in the current world's content folder (World::paths().content).
class Content {
 public:
  static std::filesystem::path directory();

  // directory()/assets/<name>.xml
  static std::filesystem::path settingsAssetFile(std::string_view name);
};

}  // namespace host
