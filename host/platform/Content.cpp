/*
 * Resolves content paths through the current world on each call, so a result follows whichever
 * world is current then.
 */
#include "host/platform/Content.hpp"

#include <string>

#include "host/core/World.hpp"
#include "host/platform/Paths.hpp"

namespace host {

std::filesystem::path Content::directory() { return World::current().paths().content; }

std::filesystem::path Content::settingsAssetFile(std::string_view name) {
  return directory() / "assets" / (std::string(name) + ".xml");
}

}  // namespace host
