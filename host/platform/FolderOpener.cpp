/*
 * Appends each requested folder, repeats included, before logging it.
 */
#include "host/platform/FolderOpener.hpp"

#include "host/platform/Log.hpp"

namespace host {

void FolderOpener::openFolder(std::string_view path) {
  opened_.emplace_back(path);
  Log::info("Open folder: " + std::string(path));
}

}  // namespace host
