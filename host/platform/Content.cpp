#include "host/platform/Content.hpp"

#include <cstdlib>
#include <string>

#ifndef GAME_CONTENT_DIR
#define GAME_CONTENT_DIR "content"
#endif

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
