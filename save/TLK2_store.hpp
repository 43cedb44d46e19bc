#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "save/TLK2_Identifiers.hpp"

namespace host {
struct Paths;
class SettingsAsset;
}  // namespace host

namespace tlk2 {

// The save settings packed with the application as the asset "store".
class TLK2_store {
 public:
  static constexpr const char* kAssetName = "store";

  // The packed asset "store" of the content folder in `paths`; throws
  // SetupError when it is missing or incomplete.
  static TLK2_store load(const host::Paths& paths);
  // The same settings from a given asset file (for tools).
  static TLK2_store loadFile(const std::filesystem::path& file);
  static TLK2_store fromAsset(const host::SettingsAsset& asset);

  std::string path;
  std::string DirectoryName;
  std::string EncryptionKey;
  std::string Extension;
  std::vector<TLK2_Identifiers> identifiers;
  bool showDebug = false;
  bool showMessage = false;
  bool showErrors = false;
  bool useThumbnails = false;
};

}  // namespace tlk2
