#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// The application's folders: the writable data and cache folders, and the
// content packed with the application (settings assets, input scripts).
struct Paths {
  std::filesystem::path persistentData;
  std::filesystem::path temporaryCache;
  std::filesystem::path content;

  // Per-user folders: $XDG_DATA_HOME/<app> (else ~/.local/share/<app>) and
  // $XDG_CACHE_HOME/<app> (else ~/.cache/<app>). Without a home folder the
  // system's temporary folder stands in for it. The content folder is the one
  // installed with the running program (contentBeside) when there is one, else
  // the one this build was configured with.
  static Paths defaults(std::string_view appName);

  // The content installed with `program`: <prefix>/share/<app> for a program
  // in <prefix>/bin, when it holds an assets folder; empty otherwise.
  static std::filesystem::path contentBeside(const std::filesystem::path& program, std::string_view appName);

  // The defaults, overridden by $GAME_DATA_DIR, $GAME_CACHE_DIR and
  // $GAME_CONTENT_DIR when set and not empty.
  static Paths fromEnvironment(std::string_view appName);

  // The persistent data folder as text without a trailing separator, ready
  // for composing "folder" + "/" + name.
  std::string persistentDataPathText() const;
  std::string temporaryCachePathText() const;

  // The packed settings asset `name`: content/assets/<name>.xml.
  std::filesystem::path settingsAssetFile(std::string_view name) const;
};

}  // namespace host
