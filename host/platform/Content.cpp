#include "host/platform/Content.hpp"

#include <cstdlib>
#include <string>

namespace host {

std::filesystem::path Content::directory() {
  const char* fromEnvironment = std::getenv("GAME_CONTENT_DIR");
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return GAME_CONTENT_DIR;
}

std::filesystem::path Content::settingsAssetFile(std::string_view name) {
  return directory() / "assets" / (std::string(name) + ".xml");
}

}  // namespace host
